/*
 * Turns a HomeScreenLayout into the widget tree that UIAppPlace plays on, and registers that build
 * with the level kinds. Building creates the folders, their spots and the picture pool but no
 * icons; it leaves a template that UIAppPlace::Init calls once per app. The spot list, the pool
 * and the template must therefore be filled before the start callback runs.
 */
#include "game/puzzles/appplace/AppPlaceScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/appplace/App.h"
#include "game/puzzles/appplace/HomeScreenLayout.h"
#include "game/puzzles/appplace/Spot.h"
#include "game/puzzles/appplace/UIAppPlace.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiPalette.h"

namespace game::puzzles {

namespace {

using ui::build::label;
using ui::build::node;
using ui::build::panel;
namespace pal = ui::palette;

const eng::Color kWallpaper = eng::Color::rgb(0x3B2F86);
const eng::Color kGlass = eng::Color::rgb(0xFFFFFF, 0.18f);
const eng::Color kSocket = eng::Color::rgb(0xFFFFFF, 0.22f);

void folder(eng::GameObject& root, UIAppPlace& game, const HomeScreenLayout::Folder& f, int id, float iconSize) {
    auto& rt = node(root, "Folder" + std::to_string(id), f.size, f.at);
    panel(rt, kGlass, 48).raycastTarget = false;
    rt.gameObject().addComponent<AppFolder>();
    // The caption sits above the folder's top edge: a height of 460 puts its centre at 230 + 42 =
    // 272.
    label(rt.gameObject(), f.name, {f.size.x, 70}, {0, f.size.y / 2 + 42}, 40, eng::Color::white(), true);
    for (std::size_t i = 0; i < f.spots.size(); ++i) {
        // The socket is 14 units larger than the icon, leaving a rim of 7 on each side; an icon of
        // 130 gets a socket of 144.
        auto& s = node(rt.gameObject(), "Spot" + std::to_string(i), {iconSize + 14, iconSize + 14}, f.spots[i]);
        panel(s, kSocket, (iconSize + 14) * 0.26f).raycastTarget = false;
        auto& spot = s.gameObject().addComponent<Spot>();
        spot._folderID = id;
        // Appending folder by folder, in file order, fixes the order in which CheckNearSpot tries
        // the spots.
        game._spots.push_back(&spot);
    }
}

}  // namespace

UIAppPlace& buildAppPlace(eng::World& w, const HomeScreenLayout& layout) {
    auto& root = buildPuzzleWidget(w, kAppPlaceRoot, kWallpaper);
    auto& game = root.addComponent<UIAppPlace>();
    label(root, "SORT THE APPS", {1000, 110}, {0, 640}, 64, eng::Color::white(), true);
    label(root, "Four of a kind in a folder, nothing mixed", {1000, 70}, {0, 565}, 36, eng::Color::rgb(0xD9D3FF));
    // The folder's index becomes the id its spots carry, which is also the key UIAppPlace files
    // its apps under.
    for (std::size_t i = 0; i < layout.folders.size(); ++i) folder(root, game, layout.folders[i], int(i), layout.iconSize);
    for (const auto& icon : layout.icons) game._allIcons.push_back(eng::Sprite::emoji(icon, layout.iconSize / 100));
    const float size = layout.iconSize;
    // The template is stored and called later by Init, so it copies the size rather than referring
    // to the layout.
    game._appSample = [size](eng::GameObject& parent) -> App& {
        auto& rt = node(parent, "App", {size, size}, {0, 0});
        auto& img = rt.gameObject().addComponent<eng::Image>();
        img.preserveAspect = true;
        return rt.gameObject().addComponent<App>();
    };
    return game;
}

void registerAppPlace(eng::World& world) {
    registerLevelKind<HomeScreenLayout>(
        world, TypeLevel::AppPlace, kAppPlaceFile,
        [](eng::World& w, const HomeScreenLayout& c) { return &buildAppPlace(w, c).gameObject(); },
        [](eng::GameObject& root, const LevelStart& s) { root.getComponent<UIAppPlace>()->Init(s.result); });
}

}  // namespace game::puzzles
