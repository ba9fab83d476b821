/*
 * Builds the settings menu in code: a table of switches becomes rows of icon, label and sliding
 * knob, a privacy row follows, and a gear button forwards its taps to the board. The area and each
 * track are deactivated while their components and fields are filled in, then activated again, so
 * that start-up hooks find complete data. Click listeners hold handles and test them, so one that
 * outlives its target does nothing.
 */
#include "game/ui/SettingsDropDown.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ButtonPrivacyOption.h"
#include "game/ads/ButtonPrivacyOptionChecker.h"
#include "game/events/BoolEventChannelSO.h"
#include "game/events/ChannelNames.h"
#include "game/ui/ToogleSoundSide.h"
#include "game/ui/UISettingBoard.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiPalette.h"

namespace game::ui {

namespace {

namespace pal = palette;
using build::emoji;
using build::label;
using build::node;
using build::panel;

constexpr float kWidth = 560, kRow = 110, kKnobTravel = 80;

struct Row {
    const char* icon;
    const char* text;
    TypeToogle type;
    const char* channel;  // null: the haptic switch needs none
};
// Array order is screen order from the top down. Adding an entry also grows the panel, since the
// height and the offsets derive from the array's size.
constexpr Row kRows[] = {
    {"🎵", "Music", TypeToogle::TooggleMusic, channels::kMusicSetting},
    {"🔊", "Sound", TypeToogle::ToogleSound, channels::kSoundSetting},
    {"📳", "Haptics", TypeToogle::ToogleHapic, nullptr},
    {"🔈", "Master sound", TypeToogle::ToogleMasterSound, channels::kMasterSoundSetting},
};

// One switch: icon, name, and a track whose knob sits right when on.
void switchRow(eng::GameObject& list, const Row& r, float y) {
    auto& row = node(list, r.text, {kWidth - 40, kRow - 10}, {0, y});
    emoji(row.gameObject(), r.icon, 56, {-210, 0});
    label(row.gameObject(), r.text, {260, 80}, {-40, 0}, 40, pal::kInk, true);
    auto& track = node(row.gameObject(), "Track", {170, 76}, {170, 0});
    panel(track, pal::kTrack, 38);
    // Placed at the on position, 80 / 2 = 40; the toggle records this x when it starts and derives
    // off as 40 - 80 = -40.
    auto& knob = node(track.gameObject(), "Knob", {64, 64}, {kKnobTravel / 2, 0});
    panel(knob, pal::kPrimary, 32);
    track.gameObject().setActive(false);  // wire the toggle before it starts
    auto& toggle = track.gameObject().addComponent<ToogleSoundSide>();
    toggle._type = r.type;
    toggle._scrollRect = knob.handle<eng::RectTransform>();
    toggle._deltaScroll = kKnobTravel;
    // Stays null for haptics; the toggle's raise() skips a null channel.
    if (r.channel) toggle._boolEventChannelSO = &list.world().assets().get<BoolEventChannelSO>(r.channel);
    auto th = toggle.handle<ToogleSoundSide>();
    track.gameObject().addComponent<eng::Button>().addListener([th] {
        if (th) th->ClickMe();
    });
    track.gameObject().setActive(true);
}

void privacyRow(eng::GameObject& list, float y) {
    auto& button = node(list, "PrivacyOptions", {kWidth - 60, kRow - 20}, {0, y});
    panel(button, pal::kSoft, 40);
    label(button.gameObject(), "Privacy options", {kWidth - 80, 80}, {0, 0}, 38, pal::kPrimary, true);
    button.gameObject().addComponent<eng::Button>();
    auto& privacy = button.gameObject().addComponent<ButtonPrivacyOption>();
    // The checker sits on the list rather than on the button, so hiding the button does not
    // deactivate the object that holds it.
    auto& checker = list.addComponent<ButtonPrivacyOptionChecker>();
    checker._buttonPrivacyOption = privacy.handle<ButtonPrivacyOption>();
}

}  // namespace

void buildSettingsDropDown(eng::GameObject& bar, eng::Vec2 buttonPos, eng::GameObject& panelRoot) {
    // Four switches plus the privacy row make 5, so the height is 110 * 5 + 30 = 580.
    const int rows = int(std::size(kRows)) + 1;
    const float height = kRow * float(rows) + 30;
    auto& area = node(panelRoot, "SettingsDropDown", {kWidth, height}, {250, -210 - height / 2}, {0.5f, 1});
    area.gameObject().setActive(false);  // the board takes its mask and height when created
    area.gameObject().addComponent<eng::RectMask2D>().setPadding({0, height, 0, 0});  // starts closed
    auto& board = area.gameObject().addComponent<UISettingBoard>();
    panel(node(area.gameObject(), "Card", {kWidth, height}, {0, 0}), pal::kCard, 36);
    auto& list = area.gameObject();
    // The first row's centre is 290 - 15 - 55 = 220. The switches land at 220, 110, 0 and -110 and
    // the privacy row at -220, which leaves 15 units free at both ends.
    float top = height / 2 - 15 - kRow / 2;
    for (int i = 0; i < int(std::size(kRows)); ++i) switchRow(list, kRows[i], top - kRow * float(i));
    privacyRow(list, top - kRow * float(std::size(kRows)));
    area.gameObject().setActive(true);

    auto& button = node(bar, "Settings", {110, 110}, buttonPos);
    panel(button, eng::Color::rgb(0xFFFFFF, 0.22f), 55);
    emoji(button.gameObject(), "⚙️", 66, {0, 0});
    auto bh = board.handle<UISettingBoard>();
    button.gameObject().addComponent<eng::Button>().addListener([bh] {
        if (bh) bh->Setting_OnClick();
    });
}

}  // namespace game::ui
