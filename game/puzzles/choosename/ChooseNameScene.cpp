/*
 * Builds the choose-name widget and wires it to UIChooseName: the picture, the two labels and the
 * cheer are created here and handed over as pointers. The picture and names stay blank until Init
 * starts the first turn, and taps reach the game through the buttons' callbacks. The characters do
 * not pass through the widget; they go into the world's CharacterConfig, from which Init draws
 * them.
 */
#include "game/puzzles/choosename/ChooseNameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chat/CharacterCatalogue.h"
#include "game/chat/ConversationCatalogue.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/puzzles/PopEffect.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/choosename/UIChooseName.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiPalette.h"

namespace game::puzzles {

namespace {

using ui::build::emoji;
using ui::build::label;
using ui::build::node;
using ui::build::panel;
namespace pal = ui::palette;

constexpr float kCardWidth = 860;
constexpr float kPictureSize = 440;
constexpr eng::Vec2 kButtonSize{700, 150};

void buildCard(eng::GameObject& root, UIChooseName& game) {
    auto& card = node(root, "Card", {kCardWidth, 1040}, {0, -20});
    panel(card, pal::kCard, 60).raycastTarget = false;
    auto& frame = node(card.gameObject(), "Frame", {kPictureSize + 80, kPictureSize + 80}, {0, 190});
    // A corner radius of half the side, 260 for a frame of 520, rounds the square into a full
    // circle behind the picture.
    panel(frame, pal::kSoft, (kPictureSize + 80) / 2).raycastTarget = false;
    auto& picture = node(frame.gameObject(), "Picture", {kPictureSize, kPictureSize}, {0, 0});
    auto& img = picture.gameObject().addComponent<eng::Image>();
    img.preserveAspect = true;
    img.raycastTarget = false;
    game._appIcon = &img;

    const eng::Color colours[2] = {pal::kPrimary, pal::kSecondary};
    for (int k = 0; k < 2; ++k) {
        // The callback is kept by the button, so it holds a handle and looks the component up at
        // each tap; if either is gone, the tap does nothing.
        auto self = game.gameObject().handle();
        // The centres fall at y -170 and -360. With buttons 150 high, the step of 190 leaves a gap
        // of 40 between them.
        auto& button = ui::build::pill(card.gameObject(), "Name" + std::to_string(k), "", colours[k], kButtonSize,
                                       {0, -170.0f - 190.0f * float(k)}, [self, k] {
                                           if (auto* g = self ? self->getComponent<UIChooseName>() : nullptr)
                                               g->ChooseName_OnClick(k);
                                       });
        // Slot k must hold button k's label: UIChooseName writes the right name into slot _idRight
        // and compares the tapped k with that same number.
        game._tmpOptions[std::size_t(k)] = button.gameObject().getComponentInChildren<eng::Text>(true);
    }
}

}  // namespace

UIChooseName& buildChooseName(eng::World& w, const CharacterCatalogue& characters) {
    // Has to happen before the level starts, since Init takes its random characters from
    // CharacterConfig.
    installCharacters(w, characters);
    auto& root = buildPuzzleWidget(w, kChooseNameRoot, pal::kBackground);
    auto& game = root.addComponent<UIChooseName>();
    label(root, "WHO IS THIS?", {1000, 140}, {0, 620}, 72, pal::kInk, true);
    label(root, "Tap the right name", {1000, 80}, {0, 540}, 40, pal::kMuted, false);
    buildCard(root, game);

    // The card's lower edge is at -20 - 520 = -540 and this node's upper edge at -700 + 130 =
    // -570, so 30 units separate them.
    auto& effect = node(root, "Effect", {900, 260}, {0, -700});  // below the card, clear of the picture
    emoji(effect.gameObject(), "✨", 160, {-300, 0});
    emoji(effect.gameObject(), "👏", 200, {0, 20});
    emoji(effect.gameObject(), "✨", 160, {300, 0});
    effect.gameObject().addComponent<PopEffect>().seconds = 0.8f;
    // Left off so that activating the root does not set off the cheer; playRight switches it on
    // after a right answer.
    effect.gameObject().setActive(false);
    game._effRight = &effect.gameObject();
    return game;
}

void registerChooseName(eng::World& world) {
    // The start callback also passes the level counter, from which Init chooses two or three
    // turns.
    registerLevelKind<CharacterCatalogue>(
        world, TypeLevel::ChooseName, ConversationCatalogue::kCharactersFile,
        [](eng::World& w, const CharacterCatalogue& c) { return &buildChooseName(w, c).gameObject(); },
        [](eng::GameObject& root, const LevelStart& s) { root.getComponent<UIChooseName>()->Init(s.counter, s.result); });
}

}  // namespace game::puzzles
