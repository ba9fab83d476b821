/*
 * Turns a SuitcaseSet into game objects and registers the result as a level kind. The tags and
 * trigger boxes set here are what DragItem's contact handlers react to, so a piece with the wrong
 * tag changes the rules of the game. Items are handed to RandomItemAppear as handles, and the root
 * stays inactive until the level start has given DragController its result.
 */
#include "game/minigames/suitcase/SuitcaseScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/minigames/Backdrop.h"
#include "game/minigames/SceneServices.h"
#include "game/minigames/ScenePieces.h"
#include "game/minigames/suitcase/DragController.h"
#include "game/minigames/suitcase/DragItem.h"
#include "game/minigames/suitcase/RandomItemAppear.h"
#include "game/minigames/suitcase/SuitcaseSet.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::World;

namespace game {

namespace {

constexpr Color kShell = Color::rgb(0x8D5524);
constexpr Color kLining = Color::rgb(0xF3D9B1);
constexpr Color kHandle = Color::rgb(0x5C3A1A);
constexpr float kItemZ = 1;     // above the suitcase for the pointer: items take the press
constexpr float kPackedZ = 0.5f;

void trigger(GameObject& o, eng::Vec2 size) {
    auto& box = o.addComponent<eng::BoxCollider2D>();
    box.setSize(size);
    box.setTrigger(true);
}

// Surrounds the inner area with four trigger bands that meet without overlapping: top and bottom
// span the full outer width and so own the corners, while the sides are only as high as the inner
// area.
void buildRim(World& w, GameObject& root, const SuitcaseSet& s) {
    eng::Rect in = s.inner, out = s.outer();
    float r = s.rim;
    struct Band {
        float x, y, w, h;
    };
    // Positions are band centres, hence the r / 2. With the inner area at x -2.1, y -2.3, 4.2
    // wide, 3.4 high and a rim of 0.25, the top band is centred at y 1.225 and is 4.7 wide; the
    // left one is centred at x -2.225 and is 3.4 high.
    const Band bands[] = {{out.center().x, in.y + in.h + r / 2, out.w, r},
                          {out.center().x, in.y - r / 2, out.w, r},
                          {in.x - r / 2, in.center().y, r, in.h},
                          {in.x + in.w + r / 2, in.center().y, r, in.h}};
    for (const Band& b : bands) {
        auto& o = placeChild(w, root, DragItem::kBorderTag, {b.x, b.y, 0});
        o.setTag(DragItem::kBorderTag);
        trigger(o, {b.w, b.h});
    }
}

void buildSuitcaseBody(World& w, GameObject& root, const SuitcaseSet& s) {
    eng::Rect out = s.outer();
    // Centred 0.1 above the outer edge and 0.5 high, so its lowest 0.15 overlaps the shell.
    auto& handle = placeChild(w, root, "Handle", {out.center().x, out.y + out.h + 0.1f, 0});
    paintSprite(handle, Sprite::roundedRect({out.w * 0.3f, 0.5f}, 0.2f), kHandle, 1);
    auto& shell = placeChild(w, root, "Shell", {out.center().x, out.center().y, 0});
    paintSprite(shell, Sprite::roundedRect({out.w, out.h}, 0.3f), kShell, 2);
    auto& area = placeChild(w, root, DragItem::kSuitcaseTag, {s.inner.center().x, s.inner.center().y, 0});
    area.setTag(DragItem::kSuitcaseTag);
    // Covers the inner area only, ending where the rim bands begin; an item across that edge
    // touches both, and DragItem lets the rim win.
    trigger(area, {s.inner.w, s.inner.h});
    paintSprite(area, Sprite::roundedRect({s.inner.w, s.inner.h}, 0.15f), kLining, 3);
    buildRim(w, root, s);
}

void buildPacked(World& w, GameObject& root, const SuitcaseSet::Thing& t) {
    auto& o = placeChild(w, root, "Packed " + t.emoji, {t.box.x, t.box.y, kPackedZ});
    o.setTag(DragItem::kPackedTag);
    // Needs no body of its own: the dragged item's Rigidbody2D is enough for the contact to be
    // reported.
    trigger(o, {t.box.size, t.box.size});
    paintSprite(o, Sprite::emoji(t.emoji, t.box.size), Color::white(), 4);
}

GameObject& buildItem(World& w, GameObject& root, const SuitcaseSet::Thing& t) {
    auto& o = placeChild(w, root, t.name, {t.box.x, t.box.y, kItemZ});
    o.setTag(DragItem::kPackedTag);  // items may not lie on one another either
    // Stays hidden unless RandomItemAppear draws it. DragController gathers active items only, so
    // those not drawn do not count towards the win.
    o.setActive(false);
    // Box2D reports no contact without a dynamic body; without gravity and with trigger
    // colliders nothing pushes or pulls it.
    auto& body = o.addComponent<eng::Rigidbody2D>();
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    trigger(o, {t.box.size, t.box.size});
    paintSprite(o, Sprite::emoji(t.emoji, t.box.size), Color::white(), 6);
    o.addComponent<DragItem>();
    return o;
}

}  // namespace

GameObject& buildSuitcase(World& w, const SuitcaseSet& s) {
    auto& root = buildMiniGameRoot(w, kSuitcaseRoot, Color::rgb(0xA1C4FD), Color::rgb(0xC2E9FB),
                                   {"PACK THE SUITCASE", "Drag the three things into the bag", Color::rgb(0x1E3A5F),
                                   Color::rgb(0x35577D)});
    buildSuitcaseBody(w, root, s);
    for (auto& p : s.packed) buildPacked(w, root, p);
    // The root must still be inactive at this point: onCreated() draws from the items list, which
    // is filled only after the component is added.
    auto& appear = root.addComponent<RandomItemAppear>();
    for (auto& i : s.items) appear.items.push_back(buildItem(w, root, i).handle());
    root.addComponent<DragController>();
    return root;
}

void registerSuitcase(World& world) {
    registerLevelKind<SuitcaseSet>(
        world, TypeLevel::SuitCase, "minigames/suitcase.json",
        [](World& w, const SuitcaseSet& s) { return &buildSuitcase(w, s); },
        [](GameObject& root, const LevelStart& s) {
            // Set before activation, because update() may call win() on it once the root runs. The
            // unchecked pointer relies on buildSuitcase() having added the controller.
            root.getComponent<DragController>()->_result = s.result;
            root.setActive(true);
        });
}

}  // namespace game
