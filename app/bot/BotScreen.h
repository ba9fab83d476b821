// What the bot sees: the UI tree (buttons by their label, texts), the colliders of the
// scene (objects by name, at their screen positions) and what the vendor services put over
// the game (advertisements, the consent form). Positions are view pixels, origin bottom
// left, the same as the bot's finger uses.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"

namespace bot {

// A button as the screen shows it.
struct ButtonSight {
    eng::Vec2 at;             // where a finger presses it (its centre)
    bool reachable = false;   // a press there reaches the button
    std::string coveredBy;    // what a press there reaches instead, when not reachable
    bool interactable = true;
};

// A UI element as the screen shows it.
struct UiSight {
    eng::Vec2 at;          // its centre, view pixels
    eng::Vec2 size;        // view pixels
    std::string picture;   // what its own image shows (an emoji or a file), or empty
    std::string text;      // its first active text (its own or one below it), or empty
};

class BotScreen {
public:
    explicit BotScreen(eng::World& world) : world_(&world) {}

    eng::World& world() const { return *world_; }

    // The active button whose label (its text or a text below it) reads `label`, the
    // topmost one when several do; nothing when none is shown.
    std::optional<ButtonSight> button(std::string_view label) const;
    // The active button whose scene object is named `name` (for buttons that show only a
    // picture, such as the in-game "Reload"), the topmost one when several are.
    std::optional<ButtonSight> buttonNamed(std::string_view name) const;
    // The active UI elements named `name`, in scene order.
    std::vector<UiSight> ui(std::string_view name) const;
    // True when an active UI text reads `text`.
    bool showsText(std::string_view text) const;

    // Active scene objects named `name` that have a 2D collider, at their screen positions,
    // in scene order.
    std::vector<eng::Vec2> colliders(std::string_view name) const;
    std::optional<eng::Vec2> collider(std::string_view name) const;
    // The name of the scene object drawn on top (highest sorting order) among those whose
    // 2D collider holds the screen point `at`; nothing when no collider is there.
    std::optional<std::string> topColliderAt(eng::Vec2 at) const;
    // A world point on screen, through the main camera.
    eng::Vec2 toScreen(eng::Vec3 world) const;
    eng::Vec2 size() const;
    // A screen point in the world (z 0), through the main camera.
    eng::Vec3 toWorld(eng::Vec2 screen) const;

    // What would take a press at `at` before the game: an advertisement or form over the
    // game ("the medium rectangle", "the banner", "a full-screen advertisement",
    // "the consent form"), or nothing.
    std::optional<std::string> overlayAt(eng::Vec2 at) const;

    // A rectangle of the services' overlay in view pixels.
    eng::Rect fromOverlay(eng::Rect r) const;

private:
    std::optional<ButtonSight> topmost(const std::function<bool(eng::GameObject&)>& matches) const;

    eng::World* world_;
};

}  // namespace bot
