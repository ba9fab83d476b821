/*
 * Builds the memorize widget from its layout and registers it as a level kind. The builder creates
 * the title, the countdown, both slot rows and the icon pieces, and stores them in the puzzle
 * component's public fields, where list order matters because piece i belongs to upper slot i. The
 * pieces get no picture here; the component receives the whole icon pool and deals from it when
 * the round starts. The start callback passes Init the level counter, which decides how many
 * pieces are in play, and the result to report to.
 */
#include "game/puzzles/memorize/MemorizeScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/memorize/MemorizeLayout.h"
#include "game/puzzles/memorize/UIAppMemorize.h"
#include "game/puzzles/memorize/UIMemorize.h"
#include "game/puzzles/memorize/UISlotUpMemorize.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiPalette.h"

namespace game::puzzles {

namespace {

using ui::build::emoji;
using ui::build::label;
using ui::build::node;
using ui::build::panel;
namespace pal = ui::palette;

constexpr float kSlotPadding = 50;  // a slot is this much larger than its icon

eng::RectTransform& slot(eng::GameObject& parent, const std::string& name, eng::Vec2 at, float size, eng::Color c) {
    auto& rt = node(parent, name, {size, size}, at);
    // Slots take no raycasts, so they do not compete with the pieces for the pointer.
    panel(rt, c, size * 0.24f).raycastTarget = false;
    return rt;
}

}  // namespace

UIMemorize& buildMemorize(eng::World& w, const MemorizeLayout& layout) {
    auto& root = buildPuzzleWidget(w, kMemorizeRoot, pal::kBackground);
    auto& game = root.addComponent<UIMemorize>();
    // An icon size of 190 gives slots of 240.
    const float slotSize = layout.iconSize + kSlotPadding;

    auto& title = label(root, "", {1000, 140}, {0, 560}, 64, pal::kInk, true);
    game._tmpTittle = &title;
    auto& count = label(root, "3", {400, 220}, {0, -60}, 180, pal::kPrimary, true);
    game._tmpCountDown = &count;

    for (std::size_t i = 0; i < MemorizeLayout::kSlots; ++i) {
        auto& up = slot(root, "SlotUp" + std::to_string(i), layout.slotsUp[i], slotSize, pal::kSoft);
        // Placed 55 units below the slot's lower edge: for a slot of 240, y is -120 - 55 = -175.
        auto& arrow = emoji(up.gameObject(), "⬆️", 70, {0, -slotSize / 2 - 55});
        // Stays hidden through the memorizing phase; the puzzle calls ShowArrow on the slot when
        // the pieces scatter.
        arrow.gameObject().setActive(false);
        game._slotUps.push_back(&up.gameObject().addComponent<UISlotUpMemorize>());
        auto& down = slot(root, "SlotDown" + std::to_string(i), layout.slotsDown[i], slotSize, pal::kTrack);
        // A lower slot needs no component of its own, as the puzzle only reads its position and
        // switches it on or off.
        game._slotDowns.push_back(&down.transform());
    }
    auto& apps = ui::build::stretched(root, "Apps");  // above the slots
    for (std::size_t i = 0; i < MemorizeLayout::kSlots; ++i) {
        // Each piece starts at the coordinates of the upper slot with the same index, which is the
        // home the player has to remember.
        auto& piece = node(apps.gameObject(), "App" + std::to_string(i), {layout.iconSize, layout.iconSize},
                           layout.slotsUp[i]);
        auto& img = piece.gameObject().addComponent<eng::Image>();
        img.preserveAspect = true;
        game._uiApps.push_back(&piece.gameObject().addComponent<UIAppMemorize>());
    }
    // The entire pool is converted, even beyond four icons, so that each round can draw a
    // different set.
    for (const auto& icon : layout.icons) game._appIcons.push_back(eng::Sprite::emoji(icon, layout.iconSize / 100));
    return game;
}

void registerMemorize(eng::World& world) {
    registerLevelKind<MemorizeLayout>(
        world, TypeLevel::Memorize, kMemorizeFile,
        [](eng::World& w, const MemorizeLayout& c) { return &buildMemorize(w, c).gameObject(); },
        [](eng::GameObject& root, const LevelStart& s) { root.getComponent<UIMemorize>()->Init(s.counter, s.result); });
}

}  // namespace game::puzzles
