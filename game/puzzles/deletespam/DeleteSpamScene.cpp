/*
 * Builds the inbox widget and registers it as a level kind. No mail row is created during the
 * build: the puzzle component receives the list object and closures that make rows, and calls them
 * when Init fills the inbox. A row is a fixed backing with a sliding face on top, and the face
 * carries the drag component and its work flag. The closures hold their own copies of the mail
 * data, so they do not depend on the layout once the build is over.
 */
#include "game/puzzles/deletespam/DeleteSpamScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/deletespam/InboxLayout.h"
#include "game/puzzles/deletespam/UIMail.h"
#include "game/puzzles/deletespam/UIMailItem.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiPalette.h"

namespace game::puzzles {

namespace {

using ui::build::emoji;
using ui::build::label;
using ui::build::node;
using ui::build::panel;
namespace pal = ui::palette;

constexpr float kRowWidth = 1000;
const eng::Color kTrash = eng::Color::rgb(0xFF5A6E);

// The box width is fixed, so left alignment makes sender and subject start at the same x whatever
// their length.
eng::Text& leftText(eng::GameObject& parent, const std::string& s, eng::Vec2 pos, float size, eng::Color c, bool bold) {
    auto& t = label(parent, s, {740, size * 1.5f}, pos, size, c, bold);
    t.hAlign = eng::HAlign::Left;
    return t;
}

// One inbox row: a red bin behind, the white mail face (the part that slides) on top.
eng::GameObject& mailRow(eng::GameObject& list, const InboxLayout::Mail& m, bool work) {
    auto& row = node(list, work ? "WorkMail" : "SpamMail", {kRowWidth, kMailRowHeight}, {0, 0});
    panel(row, kTrash, 36).raycastTarget = false;
    emoji(row.gameObject(), "🗑️", 70, {-420, 0});
    emoji(row.gameObject(), "🗑️", 70, {420, 0});
    auto& face = ui::build::stretched(row.gameObject(), "Face");
    // Unlike the backing and the badge, the face keeps its raycast setting, since it is the object
    // that has to receive the drag.
    panel(face, pal::kCard, 36);
    auto& badge = node(face.gameObject(), "Icon", {92, 92}, {-420, 0});
    panel(badge, pal::kSoft, 46).raycastTarget = false;
    emoji(badge.gameObject(), m.icon, 64, {0, 0});
    leftText(face.gameObject(), m.sender, {30, 22}, 38, pal::kInk, true);
    leftText(face.gameObject(), m.subject, {30, -26}, 32, pal::kMuted, false);
    // The item sits on the face so that a drag moves the face while the bins stay put. It destroys
    // its parent when swiped away, so the face must remain a direct child of the row.
    face.gameObject().addComponent<UIMailItem>()._isWork = work;
    return row.gameObject();
}

}  // namespace

UIMail& buildDeleteSpam(eng::World& w, const InboxLayout& layout) {
    auto& root = buildPuzzleWidget(w, kDeleteSpamRoot, pal::kBackground);
    auto& game = root.addComponent<UIMail>();
    auto& header = node(root, "Header", {kRowWidth, 200}, {0, 620});
    emoji(header.gameObject(), "📬", 120, {-420, 10});
    leftText(header.gameObject(), "Inbox", {30, 30}, 72, pal::kInk, true);
    leftText(header.gameObject(), "Swipe the spam away, keep the work mail", {30, -45}, 34, pal::kMuted, false);

    auto& list = node(root, "Inbox", {kRowWidth, 1300}, {0, -140});
    auto& group = list.gameObject().addComponent<eng::VerticalLayoutGroup>();
    group.spacing = 10;
    group.controlChildWidth = true;
    game._contentContain = &list.gameObject();

    // The counter lives behind a shared pointer because a non-mutable lambda cannot change its
    // captured values, and copies of the template then share one sequence. With three work mails,
    // successive rows take mails 0, 1, 2, 0; the modulo needs at least one mail, which readInbox
    // demands.
    auto work = std::make_shared<std::size_t>(0);  // work rows take the work mails in turn
    game._workItem = [mails = layout.work, work](eng::GameObject& parent) -> eng::GameObject& {
        return mailRow(parent, mails[(*work)++ % mails.size()], true);
    };
    // Each template captures its mail by value, as the loop reference is only good while the
    // layout exists.
    for (const auto& m : layout.spam)
        game._otherItems.push_back([m](eng::GameObject& parent) -> eng::GameObject& { return mailRow(parent, m, false); });
    return game;
}

void registerDeleteSpam(eng::World& world) {
    registerLevelKind<InboxLayout>(
        world, TypeLevel::DeleteSpam, kDeleteSpamFile,
        [](eng::World& w, const InboxLayout& c) { return &buildDeleteSpam(w, c).gameObject(); },
        [](eng::GameObject& root, const LevelStart& s) { root.getComponent<UIMail>()->Init(s.result); });
}

}  // namespace game::puzzles
