/*
 * Drives the settings toggles and the settings drop-down in a simulated world and checks the save
 * record, the save file, the event channel and the rects they move. Each widget is built on an
 * inactive object, given its fields and then activated. Simulated time is stepped by frames or
 * seconds, so animation checks fall before and after the end of a slide.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/events/BoolEventChannelSO.h"
#include "game/ui/ToogleSoundColor.h"
#include "game/ui/ToogleSoundSceneObject.h"
#include "game/ui/ToogleSoundSide.h"
#include "game/ui/UISettingBoard.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;

class SettingsTest : public ui_test::UiTest {
protected:
    // Reopens the file on each call, so it sees the latest save; a file that can't be opened gives
    // an empty string, and the searches then fail.
    std::string saveFile() const {
        std::ifstream in(dataPath() + "/save.mygame", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // A toggle of type T on an inactive object, so its fields are set before it starts.
    template <class T>
    T& toggle(TypeToogle type) {
        auto& o = make("Toggle");
        o.setActive(false);
        auto& t = o.addComponent<T>();
        t._type = type;
        t._boolEventChannelSO = &channel;
        return t;
    }
    BoolEventChannelSO& channel = world().assets().get<BoolEventChannelSO>("Switch");
};

TEST_F(SettingsTest, ATogglePressedTwiceRestoresTheSwitchSavingAndRaisingEachTime) {
    std::vector<bool> raised;
    auto listener = channel.OnEventRaised.add([&](bool b) { raised.push_back(b); });
    struct Case {
        TypeToogle type;
        // A pointer to member lets one loop body check a different switch per case.
        bool SaveData::*field;
        // Quotes and colon included: with "false" appended the search is for "IsMusic":false,
        // which matches only if the file has no space after the colon.
        const char* key;
    } cases[] = {
        {TypeToogle::TooggleMusic, &SaveData::IsMusic, "\"IsMusic\":"},
        {TypeToogle::ToogleMasterSound, &SaveData::IsMasterSound, "\"IsMasterSound\":"},
    };
    for (const Case& c : cases) {
        // Both cases share one channel; without this the second would also hold the first's two
        // events.
        raised.clear();
        auto& t = toggle<ToogleSoundColor>(c.type);
        t.gameObject().setActive(true);
        frame();
        ASSERT_TRUE(t.isOn());
        t.ClickMe();
        EXPECT_FALSE(data->SaveData().*c.field);
        EXPECT_NE(saveFile().find(std::string(c.key) + "false"), std::string::npos) << c.key;
        t.ClickMe();
        EXPECT_TRUE(data->SaveData().*c.field);
        EXPECT_NE(saveFile().find(std::string(c.key) + "true"), std::string::npos) << c.key;
        EXPECT_EQ(raised, (std::vector<bool>{false, true})) << c.key;
    }
}

TEST_F(SettingsTest, TheObjectToggleLeavesMasterSoundUnboundAndShowsThatItFlipped) {
    data->SaveData().IsMasterSound = true;
    auto& t = toggle<ToogleSoundSceneObject>(TypeToogle::ToogleMasterSound);
    auto& on = make("On");
    auto& off = make("Off");
    // The first entry is the object shown while on, the second the one shown while off.
    t._objectOnOff = {on.handle(), off.handle()};
    t.gameObject().setActive(true);
    frame();
    EXPECT_FALSE(t.isOn()) << "not read from the save record";
    EXPECT_TRUE(off.activeSelf());
    t.ClickMe();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    EXPECT_TRUE(data->SaveData().IsMasterSound);
}

TEST_F(SettingsTest, TheSideKnobStartsInPlaceAndSlidesOverHalfASecondOnATap) {
    data->SaveData().IsSound = false;
    auto& t = toggle<ToogleSoundSide>(TypeToogle::ToogleSound);
    auto& knob = make("Knob", &t.gameObject()).addComponent<eng::RectTransform>();
    // The place set before activation is the knob's "on" place; "off" is 100 - 60 = 40.
    knob.setAnchoredPosition({100, 5});
    t._scrollRect = knob.handle<eng::RectTransform>();
    t._deltaScroll = 60;
    t.gameObject().setActive(true);
    frame();
    EXPECT_EQ(knob.anchoredPosition(), (eng::Vec2{40, 5})) << "off: 60 left, without animation";
    t.ClickMe();
    seconds(0.25);
    EXPECT_GT(knob.anchoredPosition().x, 40);
    EXPECT_LT(knob.anchoredPosition().x, 100);
    // 0.55 seconds in total, just past the half-second slide.
    seconds(0.3);
    EXPECT_EQ(knob.anchoredPosition().x, 100);
    EXPECT_TRUE(data->SaveData().IsSound);
}

TEST_F(SettingsTest, TheDropDownOpensOnTheFirstTapByItsMaskAndClosesOnTheNext) {
    auto& area = make("DropDown");
    area.setActive(false);
    area.addComponent<eng::RectTransform>().setSizeDelta({500, 400});
    auto& mask = area.addComponent<eng::RectMask2D>();
    // The second value is the bottom. At 400, the rect's own height, it masks the whole area;
    // opening takes it to 0 and must leave 3, 4 and 5 alone.
    mask.setPadding({3, 400, 4, 5});
    auto& board = area.addComponent<UISettingBoard>();
    area.setActive(true);
    board.Setting_OnClick();
    seconds(0.15);
    EXPECT_EQ(mask.padding(), (eng::Padding{3, 0, 4, 5}));
    board.Setting_OnClick();
    seconds(0.05);
    EXPECT_GT(mask.padding().bottom, 0);
    EXPECT_LT(mask.padding().bottom, 400);
    seconds(0.1);
    EXPECT_EQ(mask.padding().bottom, 400);
}

}  // namespace
