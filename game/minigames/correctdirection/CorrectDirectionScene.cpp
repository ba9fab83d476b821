/*
 * Assembles the card-sorting level: backdrop, captions, two arrow badges and a root that carries
 * SpawnManager and Swipe, both given the same two arrows. The root is switched off before anything
 * is added to it and stays off until the level starts. The start callback stores the result on
 * Swipe first and activates the root second, so the result is in place before play begins. No
 * cards are made here; SpawnManager only receives their templates.
 */
#include "game/minigames/correctdirection/CorrectDirectionScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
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
#include "game/minigames/correctdirection/IconTemplate.h"
#include "game/ui/UiBuild.h"
#include "game/minigames/correctdirection/SpawnManager.h"
#include "game/minigames/correctdirection/Swipe.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::SpriteRenderer;
using eng::Vec3;
using eng::World;

namespace game {

namespace {

constexpr int kArrowOrder = 30;

void bar(World& w, GameObject& parent, Vec3 at, eng::Vec2 size, float angle) {
    auto& o = w.createObject("Stroke", &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, 0, angle});
    // A corner radius of half the thickness gives the stroke fully round ends.
    auto& r = o.addComponent<SpriteRenderer>(Sprite::roundedRect(size, size.y * 0.5f));
    r.sortingOrder = kArrowOrder + 1;
}

// A round badge (the renderer the game colours) with a white arrow pointing to `dir`.
GameObject& buildArrow(World& w, GameObject& root, const char* name, float dir) {
    auto& o = w.createObject(name, &root);
    o.transform().setPosition({dir * kArrowX, kArrowY, 0});
    auto& badge = o.addComponent<SpriteRenderer>(Sprite::circle(0.9f));
    badge.color = Color::black();
    badge.sortingOrder = kArrowOrder;
    bar(w, o, {0, 0, 0}, {0.5f, 0.11f}, 0);
    // The two head strokes meet at the tip of the shaft. For dir = 1 the upper one is centred at
    // (0.14, 0.085) and turned by -40 degrees, so its right end lies near (0.25, 0), where the
    // shaft ends. Multiplying both x and angle by dir mirrors the head for the left arrow.
    bar(w, o, {dir * 0.14f, 0.085f, 0}, {0.28f, 0.11f}, dir * -40.0f);
    bar(w, o, {dir * 0.14f, -0.085f, 0}, {0.28f, 0.11f}, dir * 40.0f);
    return o;
}

void buildScenery(World& w, GameObject& root) {
    game::buildBackdrop(w, root, "Backdrop", {Color::rgb(0xFFF1D6), Color::rgb(0xFFC9B5)});
    auto& table = w.createObject("Stack shadow", &root);
    table.transform().setPosition({0, -1.75f, 0});
    table.addComponent<SpriteRenderer>(Sprite::roundedRect({2.6f, 3.1f}, 0.4f)).color =
        Color::rgb(0x8A4B2A, 0.18f);

    auto& canvas = w.createObject("CorrectDirection Canvas", &root);
    canvas.addComponent<eng::Canvas>();
    // `fromTop` is below the top edge; labels are placed from the canvas centre.
    auto label = [&](const std::string& s, float fromTop, float size, Color c, bool bold) {
        // Canvas y grows upwards from the centre, so the top edge is at half the reference height
        // and a negative fromTop goes down from it: -275 is 275 units below the edge.
        float centreY = eng::Canvas::kReferenceResolution.y / 2 + fromTop;
        game::ui::build::label(canvas, s, {1000, size * 1.6f}, {0, centreY}, size, c, bold);
    };
    // Below the in-game top bar (210 units) and above the side cards.
    label("SORT THE CARDS", -275, 64, Color::rgb(0x5A2E1A), true);
    label("Swipe each card to its side", -348, 36, Color::rgb(0x8A5A40), false);
}

}  // namespace

GameObject& buildCorrectDirection(World& w, const CorrectDirectionContent& content) {
    ensureSceneServices(w);
    auto& root = w.createObject(kCorrectDirectionRoot);
    root.setActive(false);
    buildScenery(w, root);
    GameObject& left = buildArrow(w, root, "Left Arrow", -1);
    GameObject& right = buildArrow(w, root, "Right Arrow", 1);
    auto& spawn = root.addComponent<SpawnManager>();
    spawn.icons = content.icons;
    spawn.leftArrow = left.handle();
    spawn.rightArrow = right.handle();
    auto& swipe = root.addComponent<Swipe>();
    swipe.leftArrow = left.handle();
    swipe.rightArrow = right.handle();
    swipe.maxDistance = content.maxDistance;
    swipe.speedSwipe = content.speedSwipe;
    // Taken from the constant that IconTemplate::Instantiate scales cards by, not from the content
    // file, so the two cannot drift apart.
    swipe.minScale = IconTemplate::kScale;
    return root;
}

void registerCorrectDirection(World& world) {
    registerLevelKind<CorrectDirectionContent>(
        world, TypeLevel::CorrectDirection, "minigames/correctdirection.json",
        [](World& w, const CorrectDirectionContent& c) { return &buildCorrectDirection(w, c); },
        [](GameObject& root, const LevelStart& s) {
            // The unchecked pointer relies on the root coming from buildCorrectDirection, which
            // always adds a Swipe.
            root.getComponent<Swipe>()->result = s.result;
            root.setActive(true);
        });
}

}  // namespace game
