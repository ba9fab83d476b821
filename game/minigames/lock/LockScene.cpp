/*
 * Builds the phone, the padlock, the pad and the labels in code and wires them to one LockControl.
 * The root is made inactive and waits for LockControl::Init to activate it. Pictures are placed in
 * world units, a dot's ring and collider are sized in the dot's own units, and texts use canvas
 * units; the constants below tie the three together.
 */
#include "game/minigames/lock/LockScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/minigames/Backdrop.h"
#include "game/minigames/SceneServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/minigames/lock/LockControl.h"
#include "game/minigames/lock/LockDot.h"
#include "game/minigames/lock/LockPatterns.h"
#include "game/minigames/lock/RandomSet.h"
#include "game/ui/UiBuild.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::SpriteRenderer;
using eng::Vec2;
using eng::Vec3;
using eng::World;

namespace game {

namespace {

constexpr float kDotSpacing = 1.5f;
constexpr Vec3 kPadCentre{0, -1.3f, 0};
constexpr float kDotScale = 0.1f;       // the pulse grows it to LockDot::kPulseScale
constexpr float kDotDiameter = 7.0f;    // local units: 0.7 world units at kDotScale
// 0.45 world units at kDotScale. A straight drag from dot 0 to dot 5 passes dots 1 and 4 at about
// 0.67, so it misses both; a radius above 6.7 would catch them and spoil steps that
// LockPatterns::Check accepts.
constexpr float kDotRadius = 4.5f;      // collider, local units
constexpr float kCanvasPerWorld = 192;  // 1920 canvas units over 10 world units

// Returns the renderer so that a caller can keep it, as the padlock is kept for the win.
SpriteRenderer& picture(World& w, GameObject& parent, const std::string& name, Sprite s, Vec3 at, Color c,
                        int order) {
    auto& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& r = o.addComponent<SpriteRenderer>(std::move(s));
    r.color = c;
    r.sortingOrder = order;
    return r;
}

void gradient(World& w, GameObject& parent, const std::string& name, Color top, Color bottom) {
    buildBackdrop(w, parent, name, {top, bottom, 4.7f, 4.45f, -19}).gameObject().setActive(false);  // RandomSet shows one
}

// Takes the height in world units so that texts line up with the pictures: 3.75 becomes 720 canvas
// units.
eng::Text& label(GameObject& canvas, const std::string& s, float worldY, float size, Color c, bool bold) {
    return game::ui::build::label(canvas, s, {1000, size * 1.6f}, {0, worldY * kCanvasPerWorld}, size, c, bold);
}

void buildPhone(World& w, GameObject& root) {
    picture(w, root, "Phone", Sprite::roundedRect({5.1f, 9.5f}, 0.55f), {}, Color::rgb(0x07070B), -20);
    auto& wallpapers = root.addComponent<RandomSet>();
    const Color tops[] = {Color::rgb(0x3A2C7A), Color::rgb(0x1B4F72), Color::rgb(0x5B2245)};
    const Color bottoms[] = {Color::rgb(0x0B1026), Color::rgb(0x061521), Color::rgb(0x140814)};
    for (int i = 0; i < 3; ++i) {
        gradient(w, root, "Wallpaper " + std::to_string(i), tops[i], bottoms[i]);
        // gradient returns nothing, so its object is picked up as the root's newest child; nothing
        // else may be added to the root in between.
        wallpapers.sets.push_back(root.child(root.childCount() - 1).handle());
    }
    picture(w, root, "Notch", Sprite::roundedRect({1.3f, 0.28f}, 0.14f), {0, 4.45f, 0}, Color::rgb(0x07070B), -18);
}

LockDot& buildDot(World& w, GameObject& pad, int number) {
    auto& o = w.createObject("Dot " + std::to_string(number), &pad);
    o.setLayer(kLockDotLayer);
    // Numbers run row by row from the top left, as LockPatterns counts them: dot 5 is column 2,
    // row 1, at (1.5, 0) from the pad's centre.
    o.transform().setLocalPosition({(number % 3 - 1) * kDotSpacing, (1 - number / 3) * kDotSpacing, 0});
    o.transform().setLocalScale({kDotScale, kDotScale, 1});
    auto& ring = o.addComponent<SpriteRenderer>(Sprite::ring(kDotDiameter, 1.1f));
    ring.sortingOrder = 3;
    auto& line = o.addComponent<eng::LineRenderer>();
    line.width = 0.14f;
    line.startColor = line.endColor = Color::white().withAlpha(0.85f);
    // Below the ring (3) and the centre (4), so a segment runs under the dots it joins.
    line.sortingOrder = 1;
    o.addComponent<eng::CircleCollider2D>().setRadius(kDotRadius);
    // Added after the ring and the line, which LockDot::onCreated looks up on this object.
    auto& dot = o.addComponent<LockDot>();
    dot._dotNumber = number;
    // A child object: it grows with the pulse but keeps its white when LockDot turns the ring red.
    picture(w, o, "Centre", Sprite::circle(2.2f), {}, Color::white().withAlpha(0.9f), 4);
    return dot;
}

// Both points of each segment start on their dot (world space): set once the pad is placed.
void restLines(LockControl& control) {
    for (LockDot* d : control._lockDots) {
        auto* line = d->gameObject().getComponent<eng::LineRenderer>();
        Vec3 at = d->transform().position();
        // Gives the line the two points that LockDot later moves by index.
        line->setPositions({at, at});
    }
}

}  // namespace

LockControl& buildLockPattern(World& w, const LockPatterns& patterns) {
    ensureSceneServices(w);

    auto& root = w.createObject(kLockPatternRoot);
    root.setActive(false);
    buildPhone(w, root);
    auto& lock = picture(w, root, "Padlock", Sprite::emoji("\xF0\x9F\x94\x92", 0.85f), {0, 2.75f, 0}, Color::white(), 5);

    auto& pad = w.createObject("Pad", &root);
    pad.transform().setLocalPosition(kPadCentre);
    auto& control = root.addComponent<LockControl>();
    // Pushed in order so that _lockDots[i] has number i: the demonstration indexes by digit, while
    // the drawn path is written from the dots' numbers.
    for (int i = 0; i < LockPatterns::kDots; ++i) control._lockDots.push_back(&buildDot(w, pad, i));
    restLines(control);

    auto& canvas = w.createObject("Lock Canvas", &root);
    canvas.addComponent<eng::Canvas>();
    label(canvas, "9:41", 3.75f, 120, Color::white(), false);
    label(canvas, "Monday, January 5", 3.25f, 40, Color::white().withAlpha(0.75f), false);
    // Stays up during the demonstration; LockControl replaces the text when drawing opens.
    control._tmpTittle = &label(canvas, "WATCH THE PATTERN", 1.75f, 58, Color::white(), true);
    label(canvas, "Emergency", -4.1f, 36, Color::white().withAlpha(0.6f), false);

    control._levels = patterns.patterns;
    control._dotLayer = eng::layerBit(kLockDotLayer);
    control._imgLock = &lock;
    control._spUnlock = Sprite::emoji("\xF0\x9F\x94\x93", 0.85f);
    return control;
}

void registerLockPattern(World& world) {
    // Ties the Lock kind to its content file, read as LockPatterns, to the builder above and to
    // the LockControl that runs the level.
    registerLevelKind<LockPatterns>(world, TypeLevel::Lock, "minigames/lock.json", buildRootOf(buildLockPattern),
                                    initOnStart<LockControl>());
}

}  // namespace game
