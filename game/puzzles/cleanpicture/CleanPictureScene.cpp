/*
 * Builds the clean-picture widget from its layout and registers it as a level kind. The builder
 * nests dirt spots under pictures and pictures under one frame, then gives the puzzle component
 * its picture components and effect object through public fields. Pictures and effect are left
 * inactive: the puzzle switches on one picture at the start and the effect at the win.
 * Registration passes two callbacks, one that builds the widget and one that finds the puzzle on
 * the root and calls Init with the level's result.
 */
#include "game/puzzles/cleanpicture/CleanPictureScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/puzzles/PopEffect.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/cleanpicture/CleanPictureLayout.h"
#include "game/puzzles/cleanpicture/DirtyObject.h"
#include "game/puzzles/cleanpicture/UICleanPicture.h"
#include "game/puzzles/cleanpicture/UIPic.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiPalette.h"

namespace game::puzzles {

namespace {

using ui::build::emoji;
using ui::build::label;
using ui::build::node;
using ui::build::panel;
namespace pal = ui::palette;

constexpr float kFramePadding = 60;
const eng::Color kMud[] = {eng::Color::rgb(0x7A5230, 0.94f), eng::Color::rgb(0x8E6B3E, 0.92f),
                           eng::Color::rgb(0x5E4127, 0.95f)};

void dirtSpot(eng::GameObject& pic, const CleanPictureLayout::Spot& s, std::size_t i) {
    auto& rt = node(pic, "Dirt" + std::to_string(i), {s.size, s.size}, s.at);
    panel(rt, kMud[i % 3], s.size / 2);  // a blob: its own image takes the wipe
    // Being a child of the blob, the speck disappears with it when a wipe deactivates the blob.
    auto& speck = node(rt.gameObject(), "Speck", {s.size * 0.45f, s.size * 0.4f}, {s.size * 0.28f, s.size * 0.3f});
    // The shade index is one past the blob's, so the two differ: spot 2 uses kMud[2] with a
    // kMud[0] speck. The speck takes no raycasts, which leaves the blob as the target.
    panel(speck, kMud[(i + 1) % 3], s.size * 0.2f).raycastTarget = false;
    rt.gameObject().addComponent<DirtyObject>();
}

}  // namespace

UICleanPicture& buildCleanPicture(eng::World& w, const CleanPictureLayout& layout) {
    auto& root = buildPuzzleWidget(w, kCleanPictureRoot, pal::kBackground);
    auto& game = root.addComponent<UICleanPicture>();
    label(root, "WIPE THE PICTURE CLEAN", {1000, 120}, {0, 600}, 60, pal::kInk, true);
    label(root, "Hold your finger down and rub the dirt away", {1000, 70}, {0, 520}, 36, pal::kMuted);

    const float size = layout.pictureSize;
    // The frame is 60 units larger than the picture, leaving a border of 30 on each side.
    auto& frame = node(root, "Frame", {size + kFramePadding, size + kFramePadding}, {0, 0});
    panel(frame, pal::kCard, 56).raycastTarget = false;
    for (std::size_t i = 0; i < layout.pictures.size(); ++i) {
        const auto& p = layout.pictures[i];
        auto& rt = node(frame.gameObject(), "Picture" + std::to_string(i), {size, size}, {0, 0});
        auto& art = rt.gameObject().addComponent<eng::Image>();
        art.sprite = eng::Sprite::emoji(p.emoji, size / 100);
        art.raycastTarget = false;
        // Spots must be the picture's only direct children, because UIPic takes its child count as
        // the number of wipes needed.
        for (std::size_t k = 0; k < p.spots.size(); ++k) dirtSpot(rt.gameObject(), p.spots[k], k);
        game._uiPics.push_back(&rt.gameObject().addComponent<UIPic>());
        // All pictures occupy the same place in the frame, so each stays inactive until Init picks
        // one.
        rt.gameObject().setActive(false);
    }
    auto& effect = node(root, "Effect", {900, 300}, {0, -560});
    emoji(effect.gameObject(), "✨", 200, {-280, 0});
    emoji(effect.gameObject(), "🎉", 240, {0, 20});
    emoji(effect.gameObject(), "✨", 200, {280, 0});
    effect.gameObject().addComponent<PopEffect>().seconds = 1.5f;
    effect.gameObject().setActive(false);
    game._effect = &effect.gameObject();
    return game;
}

void registerCleanPicture(eng::World& world) {
    registerLevelKind<CleanPictureLayout>(
        world, TypeLevel::CleanPicture, kCleanPictureFile,
        [](eng::World& w, const CleanPictureLayout& c) { return &buildCleanPicture(w, c).gameObject(); },
        [](eng::GameObject& root, const LevelStart& s) { root.getComponent<UICleanPicture>()->Init(s.result); });
}

}  // namespace game::puzzles
