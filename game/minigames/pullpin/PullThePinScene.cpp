/*
 * Builds the objects of each puzzle from its checked definition: bodies and colliders for the
 * physics, sprites for the look, and tags that Emoji reads to tell zones and balls apart. Each
 * puzzle is a child of the root with a Level on top, and positions are local to it. Both root and
 * puzzles are made inactive before they are filled, so nothing falls or starts until
 * PullThePin::Init activates the root and then one Level.
 */
#include "game/minigames/pullpin/PullThePinScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/minigames/Backdrop.h"
#include "game/minigames/SceneServices.h"
#include "game/ui/UiBuild.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/minigames/pullpin/Emoji.h"
#include "game/minigames/pullpin/Level.h"
#include "game/minigames/pullpin/Pin.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/minigames/pullpin/PullThePin.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::SpriteRenderer;
using eng::Vec3;
using eng::World;

namespace game {

namespace {

constexpr float kBallRadius = 0.28f;
constexpr float kBombRadius = 0.3f;
constexpr float kFuseRadius = 0.42f;  // the bomb's fail trigger reaches past its body
constexpr float kPinThickness = 0.16f;
constexpr float kPinZ = 1;            // pins above walls, so presses find them first
constexpr Color kGlass = Color::rgb(0xCDEFFF, 0.95f);
constexpr Color kGold = Color::rgb(0xF5B301);
constexpr Color kDarkBall = Color::rgb(0x4A4A5A);
const char* const kFace = "\xF0\x9F\x98\x80";   // grinning face
const char* const kBomb = "\xF0\x9F\x92\xA3";
const char* const kFire = "\xF0\x9F\x94\xA5";
const char* const kFlag = "\xF0\x9F\x8F\x81";

GameObject& place(World& w, GameObject& parent, const std::string& name, Vec3 at, float angle = 0) {
    auto& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, 0, angle});
    return o;
}

SpriteRenderer& paint(GameObject& o, Sprite s, Color c, int order) {
    auto& r = o.addComponent<SpriteRenderer>(std::move(s));
    r.color = c;
    r.sortingOrder = order;
    return r;
}

void buildWall(World& w, GameObject& level, const PinPuzzle::Box& b) {
    auto& o = place(w, level, "Wall", {b.x, b.y, 0}, b.angle);
    o.setTag("Wall");
    o.addComponent<eng::BoxCollider2D>().setSize({b.w, b.h});
    // A corner radius of half the shorter side gives round ends: 0.08 for a wall of 0.16 by 3.
    paint(o, Sprite::roundedRect({b.w, b.h}, std::min(b.w, b.h) * 0.5f), kGlass, 2);
}

void buildPin(World& w, GameObject& level, const PinPuzzle::PinDef& p) {
    auto& o = place(w, level, "Pin", {p.x, p.y, kPinZ}, p.angle);
    // Kinematic, so neither gravity nor the weight of the balls moves the rod; only the slide in
    // Pin::Pull does.
    o.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType2D::Kinematic);
    o.addComponent<eng::BoxCollider2D>().setSize({p.length, kPinThickness});
    paint(o, Sprite::roundedRect({p.length, kPinThickness}, kPinThickness * 0.5f), kGold, 4);
    auto& knob = place(w, o, "Knob", {p.length * 0.5f + 0.16f, 0, 0});
    paint(knob, Sprite::ring(0.44f, 0.12f), kGold, 4);
    // A larger area for the finger than the thin rod. For a length of 1.6 it runs from -0.93 to
    // 1.17 along the pin, past the rod's end at 0.8 and the knob's centre at 0.96, and it is 0.7
    // high against 0.16.
    auto& touch = place(w, o, "Grip", {0.12f, 0, 0});
    auto& grip = touch.addComponent<eng::BoxCollider2D>();
    grip.setSize({p.length + 0.5f, 0.7f});
    // A trigger, so balls pass through the grip and rest on the rod itself. It carries no zone
    // tag, so Emoji ignores it.
    grip.setTrigger(true);
    auto& pin = o.addComponent<Pin>();
    float a = p.angle * eng::kDegToRad;
    // In the puzzle's local space, as the slide is a local move, and with the same z so the pin
    // stays in front. A pin at (0, 1) with angle 90 and pull 2.2 ends at (0, 3.2).
    pin._posOut = Vec3{p.x + std::cos(a) * p.pull, p.y + std::sin(a) * p.pull, kPinZ};
}

void buildBall(World& w, GameObject& level, const PinPuzzle::Ball& b) {
    auto& o = place(w, level, "Ball", {b.x, b.y, 0});
    // Other balls recognise this one by the tag before they look for its Emoji.
    o.setTag(Emoji::kTag);
    o.addComponent<eng::Rigidbody2D>();
    o.addComponent<eng::CircleCollider2D>().setRadius(kBallRadius);
    // The tint is also the ball's starting state: Emoji::start() takes exact white as light and
    // anything else as dark.
    paint(o, Sprite::emoji(kFace, kBallRadius * 2.15f), b.light ? Color::white() : kDarkBall, 3);
    o.addComponent<Emoji>();
}

void buildBomb(World& w, GameObject& level, const PinPuzzle::Point& b) {
    auto& o = place(w, level, "Bomb", {b.x, b.y, 0});
    o.addComponent<eng::Rigidbody2D>();
    o.addComponent<eng::CircleCollider2D>().setRadius(kBombRadius);
    paint(o, Sprite::emoji(kBomb, kBombRadius * 2.4f), Color::white(), 3);
    // A child, so it moves with the bomb. The fail tag sits here because Emoji checks the object
    // that owns the trigger.
    auto& fuse = place(w, o, "Fuse", {});
    fuse.setTag(Emoji::kFailTag);
    auto& c = fuse.addComponent<eng::CircleCollider2D>();
    // A ball sets it off when the centres are 0.28 + 0.42 = 0.7 apart, before the bodies would
    // touch at 0.28 + 0.3 = 0.58.
    c.setRadius(kFuseRadius);
    c.setTrigger(true);
}

// Finish and fail zones differ in tag and look; both are triggers, so balls fall into them instead
// of landing on top.
void buildZone(World& w, GameObject& level, const PinPuzzle::Box& b, bool finish) {
    auto& o = place(w, level, finish ? "Finish" : "Fail", {b.x, b.y, 0}, b.angle);
    o.setTag(finish ? Emoji::kFinishTag : Emoji::kFailTag);
    auto& c = o.addComponent<eng::BoxCollider2D>();
    c.setSize({b.w, b.h});
    c.setTrigger(true);
    Color fill = finish ? Color::rgb(0x7BE495, 0.45f) : Color::rgb(0xFF5A36, 0.9f);
    // Order 1 draws zones behind walls (2), balls and bombs (3) and pins (4). The corner radius is
    // capped at half the height for flat zones.
    paint(o, Sprite::roundedRect({b.w, b.h}, std::min(0.2f, b.h * 0.5f)), fill, 1);
    if (finish) {
        paint(place(w, o, "Flag", {0, 0, 0}), Sprite::emoji(kFlag, 0.5f), Color::white().withAlpha(0.8f), 1);
        return;
    }
    // About one flame per 0.45 units, and at least one for a narrow zone. A width of 1 gives
    // int(2.22) = 2 flames.
    int flames = std::max(1, int(b.w / 0.45f));
    for (int i = 0; i < flames; ++i) {
        // Centres each flame in its equal share of the width: for a width of 1 and two flames, x =
        // -0.25 and 0.25.
        float x = -b.w * 0.5f + (float(i) + 0.5f) * b.w / float(flames);
        paint(place(w, o, "Flame", {x, b.h * 0.3f, 0}), Sprite::emoji(kFire, 0.42f), Color::white(), 1);
    }
}

Level& buildPuzzle(World& w, GameObject& root, const PinPuzzle& p) {
    auto& o = w.createObject("Puzzle " + p.name, &root);
    o.setActive(false);
    // On the parent of the balls, where Emoji::start() finds it by searching upwards.
    auto& level = o.addComponent<Level>();
    for (auto& b : p.finish) buildZone(w, o, b, true);
    for (auto& b : p.fail) buildZone(w, o, b, false);
    for (auto& b : p.walls) buildWall(w, o, b);
    for (auto& b : p.balls) buildBall(w, o, b);
    for (auto& b : p.bombs) buildBomb(w, o, b);
    for (auto& pin : p.pins) buildPin(w, o, pin);
    return level;
}

// Hangs under the root and not under a puzzle, so it shows whichever puzzle is played.
void buildScenery(World& w, GameObject& root) {
    buildBackdrop(w, root, "Backdrop", {Color::rgb(0x8EC5FC), Color::rgb(0xE0C3FC)});
    auto& canvas = w.createObject("PullThePin Canvas", &root);
    canvas.addComponent<eng::Canvas>();
    // The puzzles reach up to the in-game top bar, so the title sits in the free strip under
    // them, above the bottom banner.
    float centreY = -eng::Canvas::kReferenceResolution.y / 2 + 250;
    game::ui::build::label(canvas, "PULL THE PIN", {1000, 110}, {0, centreY}, 64, Color::rgb(0x2D2A40), true);
}

}  // namespace

PullThePin& buildPullThePin(World& w, const PinPuzzles& puzzles) {
    ensureSceneServices(w);
    auto& root = w.createObject(kPullThePinRoot);
    // Before any child is added, so the scene stays still until the level is started.
    root.setActive(false);
    buildScenery(w, root);
    auto& game = root.addComponent<PullThePin>();
    // Kept in file order, since PullThePin::Init picks by index. The Level components belong to
    // their objects; the list only points to them.
    for (auto& p : puzzles.puzzles) game._levels.push_back(&buildPuzzle(w, root, p));
    return game;
}

void registerPullThePin(World& world) {
    registerLevelKind<PinPuzzles>(world, TypeLevel::PullThePin, "minigames/pullpin.json", buildRootOf(buildPullThePin),
                                  initOnStart<PullThePin>());
}

}  // namespace game
