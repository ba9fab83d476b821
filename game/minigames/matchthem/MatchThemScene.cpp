/*
 * Builds the match-them level and registers it as a level kind. buildMatchThem makes the root and
 * its control, gives the control one function that makes lines and one that makes the win effect,
 * and adds an inactive layout object for each content entry. MatchThemControl::Init later wakes
 * one of those layouts, and the two functions are called during play.
 */
#include "game/minigames/matchthem/MatchThemScene.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/minigames/ScenePieces.h"
#include "game/minigames/matchthem/Line.h"
#include "game/minigames/matchthem/LoveBall.h"
#include "game/minigames/matchthem/MatchLayouts.h"
#include "game/minigames/matchthem/MatchThemControl.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::Vec3;
using eng::World;

namespace game {

namespace {

constexpr float kLineWidth = 0.12f;
constexpr float kEffectSize = 1.3f;
constexpr Color kObstacle = Color::rgb(0x6C4A9E);
constexpr Color kCup = Color::rgb(0xB0407A);
constexpr Color kInk = Color::rgb(0x3A2E5C);
const char* const kMainFace = "\xF0\x9F\x98\x8D";                                   // smiling face with heart-eyes
const char* const kOtherFaces[] = {"\xF0\x9F\xA5\xB0", "\xF0\x9F\x98\x8A"};  // smiling with hearts, smiling
const char* const kTwoHearts = "\xF0\x9F\x92\x95";

void buildSolid(World& w, GameObject& layout, const MatchLayout::Box& b, Color c) {
    auto& o = placeChild(w, layout, "Obstacle", {b.x, b.y, 0});
    o.transform().setLocalEulerAngles({0, 0, b.angle});
    o.addComponent<eng::BoxCollider2D>().setSize({b.w, b.h});
    // The picture's corners are rounded by half the shorter side, 0.15 for a 2 x 0.3 ramp, while
    // the collider stays a full rectangle.
    paintSprite(o, Sprite::roundedRect({b.w, b.h}, std::min(b.w, b.h) * 0.5f), c, 2);
}

// `other` is the ball's index among those that are not main; it alternates their faces and is
// ignored for the main ball.
void buildBall(World& w, GameObject& layout, const MatchLayout::Ball& b, int other) {
    auto& o = placeChild(w, layout, b.main ? "MainBall" : "Ball", {b.x, b.y, 0});
    o.setTag(LoveBall::kTag);
    o.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType2D::Static);  // hangs until the first release
    auto& circle = o.addComponent<eng::CircleCollider2D>();
    circle.setRadius(MatchLayout::kBallRadius);
    circle.setMaterial({0.4f, 0.2f});
    const char* face = b.main ? kMainFace : kOtherFaces[other % 2];
    // The face is drawn at 2.2 radii, about 0.79, a little larger than the collider's 0.72 across.
    paintSprite(o, Sprite::emoji(face, MatchLayout::kBallRadius * 2.2f), Color::white(), 4);
    o.addComponent<LoveBall>()._isMain = b.main;
}

GameObject& buildLayout(World& w, GameObject& root, const MatchLayout& m) {
    auto& layout = placeChild(w, root, "Layout " + m.name, {});
    // Switched off before its pieces are added, so none of them is active until Init picks this
    // layout.
    layout.setActive(false);
    for (const auto& b : m.boxes) buildSolid(w, layout, b, kObstacle);
    std::vector<MatchLayout::Box> solids = m.solids();
    // solids() lists the plain boxes first, so starting at boxes.size() leaves just the cup parts,
    // which get their own colour. With two boxes and one cup, indexes 2 to 4 are the floor and the
    // two walls.
    for (std::size_t i = m.boxes.size(); i < solids.size(); ++i) buildSolid(w, layout, solids[i], kCup);
    int others = 0;
    for (const auto& b : m.balls) buildBall(w, layout, b, b.main ? 0 : others++);
    return layout;
}

// A stroke's object: its picture and edge in its own space, on a fixed body that the
// balls roll on once it is let go.
Line& makeLine(GameObject& parent) {
    World& w = parent.world();
    auto& o = placeChild(w, parent, "Line", {});
    auto& ink = o.addComponent<eng::LineRenderer>();
    // Line::AddPoint hands over points in the object's own space; read as world points they would
    // be drawn in the wrong place once the object is moved.
    ink.useWorldSpace = false;
    ink.width = kLineWidth;
    ink.startColor = ink.endColor = kInk;
    ink.sortingOrder = 5;
    o.addComponent<eng::EdgeCollider2D>().setMaterial({0.3f, 0});
    auto& body = o.addComponent<eng::Rigidbody2D>();
    body.setBodyType(eng::BodyType2D::Static);
    // If the body were simulated during the stroke, the lookup in MatchThemControl::Draw could
    // find the line's own edge under the finger and skip the point. Line::Release switches it on.
    body.setSimulated(false);
    // Added last, so Line::onCreated finds the renderer, collider and body already in place.
    return o.addComponent<Line>();
}

GameObject& makeWinEffect(GameObject& parent, Vec3 at) {
    auto& o = placeChild(parent.world(), parent, "FxWin", {at.x, at.y, 0});
    paintSprite(o, Sprite::emoji(kTwoHearts, kEffectSize), Color::white(), 10);
    o.transform().setLocalScale({0.2f, 0.2f, 1});
    // The two tweens run together: the hearts swell from 0.2 to full size, overshooting a little,
    // in 0.45 s, and go on rising until 1.2 s.
    eng::tween::scale(o, 1.0f, 0.45f).setEase(eng::Ease::OutBack);
    eng::tween::moveY(o, at.y + 0.6f, 1.2f).setEase(eng::Ease::OutSine);
    return o;
}

}  // namespace

MatchThemControl& buildMatchThem(World& w, const MatchLayouts& layouts) {
    auto& root = buildMiniGameRoot(w, kMatchThemRoot, Color::rgb(0xFFE3EC), Color::rgb(0xF7A8C4),
                                   {"MATCH THEM", "Draw a line to bring them together", Color::rgb(0x5A1F45),
                                    Color::rgb(0x7A3A60)});
    auto& control = root.addComponent<MatchThemControl>();
    control._lineSample = makeLine;
    control._fxWin = makeWinEffect;
    // Handles are stored in content order, and Init wraps the level counter over them: with three
    // layouts, level 4 shows index 1.
    for (const auto& m : layouts.layouts) control._allLevels.push_back(buildLayout(w, root, m).handle());
    return control;
}

void registerMatchThem(World& world) {
    registerLevelKind<MatchLayouts>(world, TypeLevel::MatchThem, "minigames/matchthem.json", buildRootOf(buildMatchThem),
                                    initOnStart<MatchThemControl>());
}

}  // namespace game
