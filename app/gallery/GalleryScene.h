// The gallery: one screen that shows what the engine draws and how the UI widgets look
// (texts, emoji, shapes, lines, a sprite mask, a clipped panel, buttons, a toggle and a
// scroll list), for checking the look and for the README picture. Built in code.
#pragma once

#include "engine/core/Fwd.h"

namespace app {

// Registers the scene "gallery". The world needs an EventSystem for the widgets to react
// and a UiRenderLayer to show the canvas.
void registerGalleryScene(eng::World& world);

}  // namespace app
