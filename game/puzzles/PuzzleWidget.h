// Where an in-panel puzzle lives: a widget root inside the in-game panel, under its top bar,
// found through the world's UI manager, so level dispatch never learns about the panel. A
// puzzle built without the gameplay panels (a tool, a test) gets a canvas of its own.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"

namespace game::puzzles {

// The in-game canvas overlays the view: its 1920 units span the camera's 10 world units,
// which is the scale every distance rule of the puzzles is written in.
inline constexpr float kCanvasPerWorld = 1920.0f / 10.0f;

// World distance between two points of the in-game canvas (world positions of UI elements).
inline float panelDistance(eng::Vec3 a, eng::Vec3 b) {
    return eng::Vec2::distance(a.xy(), b.xy()) / kCanvasPerWorld;
}

// A stretched, inactive widget root named `name` under the in-game panel (drawn beneath the
// panel's top bar, so its buttons stay on top), with a background of `background`.
eng::GameObject& buildPuzzleWidget(eng::World& world, const std::string& name, eng::Color background);

}  // namespace game::puzzles
