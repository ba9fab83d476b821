/*
 * Builds the phone-cleaning level from sprites, colliders and checkpoints and registers it as a
 * level kind. buildCleanMobile adds the control component before the layouts and the sparkle,
 * since buildCheckpoint appends to its checkpoint list and DirtFade keeps a handle to it. Fixed
 * sorting orders hold the picture together: phone body 0, dock 2, icon tiles 3, emojis 4, notch 5,
 * then the dirt at kDirtOrder and the sparkle on top at 20 and 21. A new sprite has to fit into
 * that sequence.
 */
#include "game/minigames/cleanmobile/CleanMobileScene.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/minigames/Backdrop.h"
#include "game/minigames/ScenePieces.h"
#include "game/minigames/cleanmobile/Checkpoint.h"
#include "game/minigames/cleanmobile/CleanMobileControl.h"
#include "game/minigames/cleanmobile/CleanScreens.h"
#include "game/minigames/cleanmobile/DirtFade.h"
#include "game/minigames/cleanmobile/Mask.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;
using eng::World;

namespace game {

namespace {

constexpr Vec2 kCenter = CleanScreen::kScreenCenter, kHalf = CleanScreen::kScreenHalf;
constexpr float kBezel = 0.22f;
constexpr float kIconTile = 0.72f, kIconEmoji = 0.52f;
constexpr float kColumnStep = 0.8f, kRowStep = 0.95f;
constexpr float kFirstRow = 1.5f, kDockRow = -3.65f;
constexpr int kColumns = 4, kGridRows = 5;
const char* const kSparkle = "\xE2\x9C\xA8";  // sparkles

struct Gradient {
    Color top, bottom;
};

Gradient wallpaperOf(Wallpaper w) {
    switch (w) {
        case Wallpaper::Sky: return {Color::rgb(0x89F7FE), Color::rgb(0x66A6FF)};
        case Wallpaper::Sunset: return {Color::rgb(0xFFD194), Color::rgb(0xD1913C)};
        case Wallpaper::Mint: return {Color::rgb(0xD4FC79), Color::rgb(0x43E97B)};
        case Wallpaper::Night: return {Color::rgb(0x4B6CB7), Color::rgb(0x182848)};
        case Wallpaper::Peach: return {Color::rgb(0xFFECD2), Color::rgb(0xFCB69F)};
    }
    // Reached only by a value outside the enum, as every named wallpaper returns above.
    return {Color::white(), Color::white()};
}

Color dirtColor(DirtLook look) {
    switch (look) {
        case DirtLook::Mud: return Color::rgb(0x6B4423, 0.95f);
        case DirtLook::Jam: return Color::rgb(0xA4133C, 0.9f);
        case DirtLook::Ink: return Color::rgb(0x2B2D42, 0.92f);
        case DirtLook::Dust: return Color::rgb(0x8D8D7A, 0.9f);
    }
    return Color::black();
}

void buildHomeScreenPhone(World& w, GameObject& root) {
    auto& body = placeChild(w, root, "Phone", {kCenter.x, kCenter.y, 0});
    // The body is 2 * (1.75 + 0.22) = 3.94 wide and 2 * (3.25 + 0.22) + 0.3 = 7.24 high. It shares
    // its centre with the screen, so the extra 0.3 is split evenly between top and bottom.
    Vec2 outer{2 * (kHalf.x + kBezel), 2 * (kHalf.y + kBezel) + 0.3f};
    paintSprite(body, Sprite::roundedRect(outer, 0.45f), Color::rgb(0x1C1C1E), 0);
    auto& notch = placeChild(w, root, "Notch", {kCenter.x, kCenter.y + kHalf.y - 0.12f, 0});
    paintSprite(notch, Sprite::roundedRect({1.1f, 0.22f}, 0.11f), Color::rgb(0x1C1C1E), 5);
    // The one collider the finger rubs.
    auto& screen = placeChild(w, root, "Screen", {kCenter.x, kCenter.y, 0});
    // The control's point query is limited to this layer. Marks and checkpoints have layers of
    // their own, so they do not get in the way of the finger.
    screen.setLayer(kMobileLayer);
    screen.addComponent<eng::BoxCollider2D>().setSize(kHalf * 2.0f);
}

// Fills the grid row by row and sends what follows it to the dock. Index 5 is row 1, column 1: x =
// (1 - 1.5) * 0.8 = -0.4 and y = 1.5 - 0.95 = 0.55. Indices 20 to 23 are row 5, which is past
// kGridRows and so lands on kDockRow. A further row would get the same y and cover the dock icons,
// which is why CleanScreens::Load accepts no more than kMaxIcons.
Vec3 iconSlot(std::size_t i) {
    int row = int(i) / kColumns, column = int(i) % kColumns;
    float x = kCenter.x + (float(column) - 1.5f) * kColumnStep;
    float y = row < kGridRows ? kFirstRow - float(row) * kRowStep : kDockRow;
    return {x, y, 0};
}

void buildHomeScreen(World& w, GameObject& root, const CleanScreens& s) {
    auto& dock = placeChild(w, root, "Dock", {kCenter.x, kDockRow, 0});
    paintSprite(dock, Sprite::roundedRect({2 * kHalf.x - 0.2f, 0.95f}, 0.3f), Color::white().withAlpha(0.35f), 2);
    for (std::size_t i = 0; i < s.icons.size(); ++i) {
        auto& tile = placeChild(w, root, "Icon " + s.icons[i], iconSlot(i));
        paintSprite(tile, Sprite::roundedRect({kIconTile, kIconTile}, 0.18f), Color::white().withAlpha(0.9f), 3);
        auto& emoji = placeChild(w, tile, "Emoji", {});
        paintSprite(emoji, Sprite::emoji(s.icons[i], kIconEmoji), Color::white(), 4);
    }
}

// A smudge: a blob and three smaller ones around it, so that no two look quite alike.
void buildSpot(World& w, GameObject& layout, const CleanScreen::Spot& d, std::size_t index) {
    struct Blob {
        float dx, dy, scale;
    };
    // Offsets and scales are fractions of the spot's radius. The first blob covers the full
    // radius, which is the same circle that CleanScreen::Check uses to decide whether a checkpoint
    // lies on dirt.
    static constexpr std::array<Blob, 4> kBlobs{{{0, 0, 1}, {0.55f, 0.3f, 0.6f}, {-0.5f, -0.35f, 0.55f}, {0.1f, -0.6f, 0.45f}}};
    // The angle, in radians, depends on the index alone, so a layout looks the same each time it
    // is built.
    float turn = float(index) * 1.7f;
    auto& spot = placeChild(w, layout, "Dirt", {d.x, d.y, 0});
    for (const Blob& b : kBlobs) {
        float c = std::cos(turn), s = std::sin(turn);
        // Rotates the offset by `turn`, then scales it by the radius. For index 0 and r = 0.6 the
        // second blob lies at (0.33, 0.18) from the spot's centre, with a radius of 0.36.
        Vec3 at{(b.dx * c - b.dy * s) * d.r, (b.dx * s + b.dy * c) * d.r, 0};
        auto& blob = placeChild(w, spot, "Blob", at);
        auto& r = paintSprite(blob, Sprite::circle(2 * d.r * b.scale), dirtColor(d.look), kDirtOrder);
        // DirtFade recognises dirt by this setting, so a sprite in a layout that should survive
        // the win must not use it.
        r.maskInteraction = eng::MaskInteraction::VisibleOutsideMask;  // wiped where the marks lie
    }
}

void buildCheckpoint(World& w, GameObject& layout, const CleanScreen::Checkpoint& c, CleanMobileControl& control) {
    auto& o = placeChild(w, layout, "Checkpoint", {c.x, c.y, 0});
    o.setLayer(kCheckpointLayer);
    auto& body = o.addComponent<eng::Rigidbody2D>();
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    auto& circle = o.addComponent<eng::CircleCollider2D>();
    circle.setRadius(c.r);
    circle.setTrigger(true);
    // All layouts share this one list. Init later keeps the checkpoints whose object is a child of
    // the shown layout, so a checkpoint has to stay under `layout`.
    control._checkPoints.push_back(o.addComponent<Checkpoint>().handle<Checkpoint>());
}

GameObject& buildLayout(World& w, GameObject& root, const CleanScreen& s, CleanMobileControl& control) {
    auto& layout = placeChild(w, root, "Layout " + s.name, {});
    // The layouts lie on top of each other at the same place, so each stays off until Init turns
    // on the chosen one.
    layout.setActive(false);
    auto& wallpaper = placeChild(w, layout, "Wallpaper", {kCenter.x, kCenter.y, 0});
    Gradient g = wallpaperOf(s.wallpaper);
    // With world space off, the gradient is laid out relative to the wallpaper object, which
    // stands at the phone's centre.
    buildBackdrop(w, wallpaper, "Gradient", {g.top, g.bottom, 2 * kHalf.x, kHalf.y, 1}).useWorldSpace = false;
    for (std::size_t i = 0; i < s.dirt.size(); ++i) buildSpot(w, layout, s.dirt[i], i);
    for (auto& c : s.checkpoints) buildCheckpoint(w, layout, c, control);
    return layout;
}

// Matches MaskTemplate and returns the mark without a position; CleanMobileControl::Stamp places
// it right after the call.
GameObject& stampMark(World& w, GameObject& parent) {
    auto& o = w.createObject("Mask", &parent);
    o.setTag(Mask::kTag);
    o.setLayer(kMarkLayer);
    o.addComponent<Mask>();
    auto& mask = o.addComponent<eng::SpriteMask>(Sprite::circle(CleanScreen::kMarkDiameter));
    // Limiting the mask to the dirt's order keeps it from affecting sprites at other orders.
    mask.minSortingOrder = mask.maxSortingOrder = kDirtOrder;
    auto& circle = o.addComponent<eng::CircleCollider2D>();
    // The collider has the radius of the picture, 0.25, so a checkpoint is touched just where dirt
    // is seen to vanish. CleanScreen::Check computes with the same constant.
    circle.setRadius(CleanScreen::kMarkDiameter / 2);
    circle.setTrigger(true);
    return o;
}

eng::ParticleBurst& buildSparkle(World& w, GameObject& root, CleanMobileControl& control) {
    auto& o = placeChild(w, root, "Sparkle", {kCenter.x, kCenter.y + 0.4f, 0});
    // Switched off before DirtFade is added, so that its onEnable runs on the win, when its
    // control handle is set and a layout is shown.
    o.setActive(false);
    o.addComponent<DirtFade>().control = control.handle<CleanMobileControl>();
    paintSprite(o, Sprite::emoji(kSparkle, 1.8f), Color::white(), 20);
    auto& fx = o.addComponent<eng::ParticleBurst>();
    fx.sprite = Sprite::emoji(kSparkle, 1);
    fx.count = 24;
    fx.speedMin = 1;
    fx.speedMax = 2.6f;
    fx.lifetime = 1.2f;
    fx.gravity = {0, -1};
    fx.startSize = 0.5f;
    fx.endSize = 0.15f;
    fx.startColor = Color::white();
    fx.endColor = Color::white().withAlpha(0);
    fx.sortingOrder = 21;
    return fx;
}

}  // namespace

CleanMobileControl& buildCleanMobile(World& w, const CleanScreens& screens) {
    auto& root = buildMiniGameRoot(w, kCleanMobileRoot, Color::rgb(0xE0C3FC), Color::rgb(0x8EC5FC),
                                   {"CLEAN THE PHONE", "Rub the screen until it shines", Color::rgb(0x3B2667),
                                    Color::rgb(0x4E4376)});
    auto& control = root.addComponent<CleanMobileControl>();
    buildHomeScreenPhone(w, root);
    // The order of the file is kept, as Init picks by position: with three screens, a counter of 4
    // shows the second one.
    for (auto& s : screens.screens) control._allLevels.push_back(buildLayout(w, root, s, control).handle());
    buildHomeScreen(w, root, screens);
    control._maskSample = stampMark;
    control._layerMobile = eng::layerBit(kMobileLayer);
    control._fxDone = buildSparkle(w, root, control).handle<eng::ParticleBurst>();
    return control;
}

void registerCleanMobile(World& world) {
    registerLevelKind<CleanScreens>(world, TypeLevel::CleanMobile, "minigames/cleanmobile.json",
                                    buildRootOf(buildCleanMobile), initOnStart<CleanMobileControl>());
}

}  // namespace game
