/*
 * Builds the game's objects from the loaded mazes and registers the level kind that does so.
 * buildChargeThePhone makes the shared root, adds the control and gives it one layout per maze;
 * buildLayout fills each with walls, phone and plug. The tags set by box are the link to play,
 * since the control recognises what the finger touches by them alone. Sorting orders stack the
 * pictures from walls (2) through phone (3), socket (4) and cable (5) to the plug (6).
 */
#include "game/minigames/chargethephone/ChargeThePhoneScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/minigames/Backdrop.h"
#include "game/minigames/SceneServices.h"
#include "game/minigames/ScenePieces.h"
#include "game/minigames/chargethephone/ChargeMazes.h"
#include "game/minigames/chargethephone/ChargeThePhoneControl.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::Vec3;
using eng::World;

namespace game {

namespace {

constexpr float kPhoneSize = 1.3f;
// Half of kPhoneSize is 0.65, so the phone's lower edge lies about 0.07 above the socket's centre
// and the socket shows at its bottom.
constexpr float kPhoneAboveSocket = 0.72f;
constexpr float kCableWidth = 0.12f;
constexpr Color kWall = Color::rgb(0x2E4057);
constexpr Color kCable = Color::rgb(0x3A3A3A);
const char* const kPlug = "\xF0\x9F\x94\x8C";   // electric plug
const char* const kPhone = "\xF0\x9F\x93\xB1";  // mobile phone

GameObject& box(World& w, GameObject& parent, const std::string& name, const ChargeMaze::Box& b, const char* tag) {
    auto& o = placeChild(w, parent, name, {b.x, b.y, 0});
    o.setTag(tag);
    // The collider takes the same box that ChargeMaze::Check tested, so the checked paths hold in
    // play.
    o.addComponent<eng::BoxCollider2D>().setSize({b.w, b.h});
    return o;
}

void buildWalls(World& w, GameObject& layout, const ChargeMaze& m) {
    for (auto& b : m.walls) {
        auto& o = box(w, layout, "Wall", b, ChargeThePhoneControl::kWallTag);
        // The radius is half the shorter side, which rounds the ends fully: a wall of 3 by 0.4
        // gets 0.2. The collider stays a plain rectangle.
        paintSprite(o, Sprite::roundedRect({b.w, b.h}, std::min(b.w, b.h) * 0.5f), kWall, 2);
    }
}

void buildPhone(World& w, GameObject& layout, const ChargeMaze& m) {
    auto& socket = box(w, layout, "Socket", m.socketBox(), ChargeThePhoneControl::kSocketTag);
    // The picture is only 0.33 high, while the collider that wins the game is the full 0.55
    // square.
    paintSprite(socket, Sprite::roundedRect({ChargeMaze::kSocketSize, ChargeMaze::kSocketSize * 0.6f}, 0.08f),
                Color::rgb(0x111111), 4);
    auto& phone = placeChild(w, layout, "Phone", {m.socket.x, m.socket.y + kPhoneAboveSocket, 0});
    paintSprite(phone, Sprite::emoji(kPhone, kPhoneSize), Color::white(), 3);
}

void buildPlug(World& w, GameObject& layout, const ChargeMaze& m) {
    auto& plug = box(w, layout, "ElectricPlug", m.plugBox(), ChargeThePhoneControl::kPlugTag);
    paintSprite(plug, Sprite::emoji(kPlug, ChargeMaze::kPlugSize), Color::white(), 6);
    // The control takes the line renderer it finds under the shown layout as its cable, so this
    // should stay the only one there. The backdrop's line hangs under the root and is not in that
    // search.
    auto& cable = w.createObject("Cable", &layout).addComponent<eng::LineRenderer>();
    cable.width = kCableWidth;
    cable.startColor = cable.endColor = kCable;
    cable.sortingOrder = 5;
    // From the wall socket below the screen up to the plug.
    cable.setPositions({{m.plug.x, -5.5f, 0}, {m.plug.x, m.plug.y, 0}});
}

GameObject& buildLayout(World& w, GameObject& root, const ChargeMaze& m) {
    auto& layout = placeChild(w, root, "Layout " + m.name, {});
    // Layouts start hidden; Init activates the one it picks.
    layout.setActive(false);
    buildWalls(w, layout, m);
    buildPhone(w, layout, m);
    buildPlug(w, layout, m);
    return layout;
}

}  // namespace

ChargeThePhoneControl& buildChargeThePhone(World& w, const ChargeMazes& mazes) {
    auto& root = buildMiniGameRoot(w, kChargeThePhoneRoot, Color::rgb(0xD4FC79), Color::rgb(0x96E6A1),
                                   {"CHARGE THE PHONE", "Drag the plug to the phone, not the walls", Color::rgb(0x1F4037),
                                   Color::rgb(0x2F5D50)});
    auto& control = root.addComponent<ChargeThePhoneControl>();
    // Layouts keep the order of the content file, which is the order the level counter runs
    // through.
    for (auto& m : mazes.mazes) control._allLevels.push_back(buildLayout(w, root, m).handle());
    return control;
}

void registerChargeThePhone(World& world) {
    registerLevelKind<ChargeMazes>(
        world, TypeLevel::ChargeThePhone, "minigames/chargethephone.json",
        [](World& w, const ChargeMazes& c) { return &buildChargeThePhone(w, c).gameObject(); },
        [](GameObject& root, const LevelStart& s) {
            // Relies on the root carrying the control that buildChargeThePhone added. Init also
            // activates the root.
            root.getComponent<ChargeThePhoneControl>()->Init(s.counter, s.result);
        });
}

}  // namespace game
