/*
 * Builds the two boot overlays as object trees under a parent the caller supplies, each with its
 * own canvas and sorting order. The loading screen is put together from the shared UI helpers plus
 * two small local ones, and gives back the one object meant to move. The fade overlay is a single
 * stretched image whose alpha is left for the caller to drive.
 */
#include "game/boot/BootVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiBuild.h"

namespace game {

namespace build = ui::build;

namespace {

constexpr eng::Color kBackdrop = eng::Color::rgb(0x5B4BD6);
constexpr eng::Color kInk = eng::Color::rgb(0xFFFFFF);
constexpr eng::Color kSoft = eng::Color::rgb(0xD9D3FF);

// The box is 1000 wide and 1.6 times the font size high, so the 110 title gets a height of 176.
void label(eng::GameObject& parent, const char* text, float y, float size, eng::Color c, bool bold) {
    build::label(parent, text, {1000, size * 1.6f}, {0, y}, size, c, bold);
}

eng::Image& picture(eng::RectTransform& rt, eng::Sprite sprite, eng::Color c) {
    auto& img = rt.gameObject().addComponent<eng::Image>();
    img.sprite = std::move(sprite);
    img.setColor(c);
    // Decorations do not take presses; on the loading screen that is the backdrop's job.
    img.raycastTarget = false;
    return img;
}

}  // namespace

eng::GameObject& buildLoadingScreenView(eng::World&, eng::GameObject& ui) {
    ui.addComponent<eng::Canvas>().sortingOrder = kLoadingCanvasOrder;
    // The backdrop takes presses: nothing under the loading screen plays.
    build::stretched(ui, "Backdrop").gameObject().addComponent<eng::Image>().setColor(kBackdrop);

    build::emoji(ui, "📱", 320, {0, 260});
    label(ui, "Phone Tales", -20, 110, kInk, true);
    label(ui, "chats and tiny puzzles", -130, 44, kSoft, false);

    // The dot is a child of the spinner, 52 units off its centre, so turning the returned object
    // carries the dot round the ring. The ring looks the same at any angle, and the dot is what
    // makes the turning visible.
    auto& spinner = build::node(ui, "Spinner", {120, 120}, {0, -420});
    picture(spinner, eng::Sprite::ring(1.2f, 0.16f), kSoft.withAlpha(0.45f));
    picture(build::node(spinner.gameObject(), "Dot", {34, 34}, {0, 52}), eng::Sprite::circle(0.34f), kInk);
    label(ui, "Loading...", -540, 40, kSoft, false);
    return spinner.gameObject();
}

eng::Image& buildFadeOverlayImage(eng::World&, eng::GameObject& parent) {
    // With order 1000 against 900, the fade also covers the loading screen.
    parent.addComponent<eng::Canvas>().sortingOrder = kFadeCanvasOrder;
    auto& img = build::stretched(parent, "Black").gameObject().addComponent<eng::Image>();
    img.setColor(eng::Color::black().withAlpha(0));
    img.raycastTarget = false;
    return img;
}

}  // namespace game
