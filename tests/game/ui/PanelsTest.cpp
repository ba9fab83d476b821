// The panels as the gameplay scene builds them, driven through their handlers.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/sdk/SdkOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/GameOptionsSO.h"
#include "game/ui/GameplayPanels.h"
#include "game/ui/PanelCheat.h"
#include "game/ui/PanelInGame.h"
#include "game/ui/PanelGameOver.h"
#include "game/ui/PanelGameWin.h"
#include "game/ui/PanelMap.h"
#include "game/ui/PanelRating.h"
#include "game/ui/PanelSpecialLevel.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game::ui;
using game::TypeLevel;

// Journals the panels' analytics events too.
class EventAnalytics : public flow_fakes::FakeAnalytics {
public:
    using FakeAnalytics::FakeAnalytics;
    // Writes the bare event name into the same journal as the advertisement and reload entries, so
    // that tests can check the order between them.
    void LogEvent(const std::string& name) override { journal->push_back(name); }
    // Null until SetUp points it at the fakes' journal, which must happen before the first
    // LogEvent.
    ui_test::Journal* journal = nullptr;
};

// Each test sets the fake progress, shows a panel through the UIManager and calls the button
// handlers directly. Effects are read from two places: the fake progress holds levels and coins,
// and the journal holds reloads, advertisements and events in the order they happened. Timed
// behaviour is checked just before and just after its moment, for example at 0.9 and 1.1 s for
// something due at 1 s.
class PanelsTest : public ui_test::UiTest {
protected:
    // The order counts. The analytics fake goes in before the panels are built, and the cheats are
    // switched on first so that the cheat test finds its panel. The journal is cleared last, so
    // tests start without the entries made while building.
    void SetUp() override {
        UiTest::SetUp();
        auto analytics = std::make_shared<EventAnalytics>(fakes.journal);
        analytics->journal = &fakes.journal;
        game::installService<game::IAnalytics>(world(), analytics);
        world().assets().get<GameOptionsSO>(GameOptionsSO::kAssetName).cheats = true;
        buildGameplayPanels(world());
        frame();
        ui = UIManager::I();
        ASSERT_NE(ui, nullptr);
        clearJournal();
    }
    template <class P>
    P& get() {
        // Uses EXPECT because GoogleTest's ASSERT macros return without a value, which a function
        // returning a reference cannot do.
        P* p = ui->Get<P>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // A missing object counts as inactive. Being active in the hierarchy also requires active
    // parents, unlike activeSelf().
    bool active(eng::GameObject* o) const { return o && o->activeInHierarchy(); }

    UIManager* ui = nullptr;
};

// ---- Level map -------------------------------------------------------------------------

struct MapCase {
    // The highest level already passed; the map opens on the page holding the next one.
    int level;
    // With 20 levels to a page, station i shows the page's first level plus i: 21 + 3 = 24 on the
    // second page and 1 + 3 = 4 on the first.
    int firstNumber;   // shown by station 3 (when not passed)
    int passed;        // stations 0 .. passed-1 carry the passed mark
    // The next level to play, so it directly follows the passed stations and has the same index as
    // their count.
    int marker;        // station under the marker
};

class MapLayoutTest : public PanelsTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapLayoutTest, FillsThePageOfTheNextLevel) {
    const MapCase c = GetParam();
    // Set before the panel is shown, because showing is what fills the page.
    fakes.progress->level = c.level;
    auto& map = get<PanelMap>();
    ui->Show<PanelMap>({});
    frame();
    ASSERT_EQ(map._uiItemLevels.size(), std::size_t(kMapStations));
    for (int i = 0; i < kMapStations; ++i) {
        UIItemLevel& item = *map._uiItemLevels[std::size_t(i)];
        // Checks both sides: stations below c.passed must carry the mark and the others must not,
        // so marks left over from another page would be found.
        EXPECT_EQ(active(item._goPass.get()), i < c.passed) << "station " << i;
    }
    // Station 10 is a special one. It takes its picture from the other backgrounds and hides its
    // number.
    UIItemLevel& special = *map._uiItemLevels[10];
    EXPECT_EQ(special._imgMain->sprite, map._othersBGLevelItems[1]);
    EXPECT_FALSE(active(&special._tmpLevel->gameObject())) << "a special station shows no number";
    UIItemLevel& ordinary = *map._uiItemLevels[11];
    EXPECT_EQ(ordinary._imgMain->sprite, map._defaulBGLevelItem);
    // Station 11 is eight places after station 3, hence the + 8: 24 + 8 = 32, which is also 21 +
    // 11. The special station in between uses up number 31 without showing it.
    EXPECT_EQ(ordinary._tmpLevel->text(), std::to_string(c.firstNumber + 8));
    const eng::Vec3 marker = map._currentLevel->transform().position();
    const eng::Vec3 target = map._uiItemLevels[std::size_t(c.marker)]->transform().position();
    EXPECT_NEAR(marker.x, target.x, 1e-3f);
    EXPECT_NEAR(marker.y, target.y, 1e-3f);
}

// Pages count from 0. After level 20 the next level is 21, so the map has already turned to page 1
// with nothing passed and the marker on station 0. After level 1 one station is passed and the
// marker stands on station 1, which is level 2.
INSTANTIATE_TEST_SUITE_P(Pages, MapLayoutTest,
                         ::testing::Values(MapCase{23, 24, 3, 3},  // page 1: levels 21-40, 21-23 played
                                           MapCase{20, 24, 0, 0},  // page 1, nothing played yet
                                           MapCase{1, 4, 1, 1}));

TEST_F(PanelsTest, MapGivesTenCoinsOneSecondAfterOpening) {
    fakes.progress->coin = 40;
    ui->Show<PanelMap>({});
    seconds(0.9);
    EXPECT_EQ(fakes.progress->coin, 40);
    seconds(0.2);
    EXPECT_EQ(fakes.progress->coin, 50);
    // The coins must also be saved, or they would be lost when the game closes. The number of
    // saves is left open.
    EXPECT_GE(fakes.progress->saves, 1);
    seconds(2);
    EXPECT_EQ(fakes.progress->coin, 50) << "once per showing";
}

TEST_F(PanelsTest, MapNextReloadsAfterAnOddChatWinAndOffersTheSpecialLevelAfterAnEvenOne) {
    playing(TypeLevel::Messenger);
    // One chat win is odd, so Next reloads straight away; two wins, set further down, are even and
    // lead to the special-level offer.
    fakes.progress->byKind[0] = 1;
    ui->Show<PanelMap>({});
    frame();
    get<PanelMap>().Next_OnClick();
    EXPECT_EQ(countOf("reload"), 1u);
    EXPECT_FALSE(get<PanelSpecialLevel>().gameObject().activeSelf());

    clearJournal();
    fakes.progress->byKind[0] = 2;
    ui->Show<PanelMap>({});  // a new showing: its button acts again
    frame();
    get<PanelMap>().Next_OnClick();
    EXPECT_EQ(countOf("reload"), 0u);
    EXPECT_TRUE(get<PanelSpecialLevel>().gameObject().activeSelf());
    // The old medium rectangle must be hidden before the new one is placed at the bottom, or the
    // later hide would remove the one just shown.
    EXPECT_LT(flow_fakes::indexOf(journal(), "hide mrec"), flow_fakes::indexOf(journal(), "mrec bottom"));
    EXPECT_EQ(countOf("interstitial"), 1u);
}

// ---- Win and game over -----------------------------------------------------------------

TEST_F(PanelsTest, WinGivesTenCoinsAndNextReloadsWithAPacedInterstitial) {
    fakes.progress->coin = 7;
    ui->Show<PanelGameWin>({});
    // Just past the one second after which the coins arrive: 7 + 10 = 17.
    seconds(1.05);
    EXPECT_EQ(fakes.progress->coin, 17);
    get<PanelGameWin>().Next_OnClick();
    // Being the last entry, the interstitial was asked for after the reload had been requested.
    EXPECT_EQ(journal().back(), "interstitial");
    EXPECT_EQ(countOf("reload"), 1u);
}

TEST_F(PanelsTest, GameOverTakesTenCoinsButNeverBelowZero) {
    // 25 loses the full ten, 5 loses just what it has, and 0 stays at 0.
    for (auto [before, after] : {std::pair{25, 15}, {5, 0}, {0, 0}}) {
        fakes.progress->coin = before;
        ui->Show<PanelGameOver>({});
        seconds(0.9);
        EXPECT_EQ(fakes.progress->coin, before);
        seconds(0.2);
        EXPECT_EQ(fakes.progress->coin, after) << "from " << before;
        // Hides the panel and waits for the closing to finish, so that the next round is a new
        // showing and takes its coins again.
        ui->Hide<PanelGameOver>({});
        seconds(1);
    }
}

// Quick taps on a button that starts a transition: one reload, one interstitial.
TEST_F(PanelsTest, TransitionButtonsActOncePerShowing) {
    playing(TypeLevel::Messenger);
    // An odd count, so that Next takes the reload path and not the special-level offer.
    fakes.progress->byKind[0] = 1;
    ui->Show<PanelMap>({});
    frame();
    // Three presses without a frame between them: the guard must take effect within the first
    // call, not in a later update.
    for (int i = 0; i < 3; ++i) get<PanelMap>().Next_OnClick();
    EXPECT_EQ(countOf("reload"), 1u);
    EXPECT_EQ(countOf("interstitial"), 1u);

    clearJournal();
    // A different panel has its own guard, so the presses on the map must not have used it up.
    ui->Show<PanelGameWin>({});
    frame();
    for (int i = 0; i < 3; ++i) get<PanelGameWin>().Next_OnClick();
    EXPECT_EQ(countOf("reload"), 1u);
    EXPECT_EQ(countOf("interstitial"), 1u);
}

TEST_F(PanelsTest, TryAgainAndNoThanksAppearThreeSecondsAfterTheirPanels) {
    auto& over = get<PanelGameOver>();
    auto& special = get<PanelSpecialLevel>();
    ui->Show<PanelGameOver>({});
    ui->Show<PanelSpecialLevel>({});
    frame();
    EXPECT_FALSE(active(over._btnTryAgain.get()));
    EXPECT_FALSE(active(special._btnNoThanks.get()));
    // 2.9 s is still too early and 3.1 s is late enough, which places the appearance at about
    // three seconds.
    seconds(2.9);
    EXPECT_FALSE(active(over._btnTryAgain.get()));
    EXPECT_FALSE(active(special._btnNoThanks.get()));
    seconds(0.2);
    EXPECT_TRUE(active(over._btnTryAgain.get()));
    EXPECT_TRUE(active(special._btnNoThanks.get()));
}

TEST_F(PanelsTest, ContinuePassesOverARegularLevelOnlyWhenTheRewardIsGranted) {
    playing(TypeLevel::Lock);
    fakes.progress->level = 9;
    fakes.progress->byKind[int(TypeLevel::Lock)] = 2;
    ui->Show<PanelGameOver>({});
    frame();
    // Rewards are not granted at first, so the press must change nothing.
    get<PanelGameOver>().Continue_OnClick();
    EXPECT_EQ(fakes.progress->level, 9) << "no advertisement, no reward";
    EXPECT_EQ(countOf("reload"), 0u);

    ads->grantRewards = true;
    // The same showing accepts a second press: a refused reward must not use up the button. The
    // level goes from 9 to 10 and the Lock counter from 2 to 3.
    get<PanelGameOver>().Continue_OnClick();
    EXPECT_EQ(fakes.progress->level, 10);
    EXPECT_EQ(fakes.progress->byKind[int(TypeLevel::Lock)], 3);
    EXPECT_EQ(fakes.progress->levelSpecial, 0);
    EXPECT_EQ(countOf("reload"), 1u);
}

TEST_F(PanelsTest, ContinueOnASpecialLevelRaisesOnlyTheSpecialCounter) {
    playing(TypeLevel::Lock);
    // This flag decides which counters the reward raises; the kind of level stays Lock in both
    // tests.
    game::Static::IsPlaySpecialLevel() = true;
    fakes.progress->level = 9;
    fakes.progress->levelSpecial = 4;
    ads->grantRewards = true;
    get<PanelGameOver>().Continue_OnClick();
    EXPECT_EQ(fakes.progress->levelSpecial, 5);
    EXPECT_EQ(fakes.progress->level, 9);
    // Uses contains() because operator[] would create the entry it is meant to find missing.
    EXPECT_FALSE(fakes.progress->byKind.contains(int(TypeLevel::Lock)));
}

TEST_F(PanelsTest, PlayingTheSpecialLevelNeedsTheRewardAndDecliningSkipsIt) {
    auto& special = get<PanelSpecialLevel>();
    // No reward is granted yet, so the flag must stay off and the scene must not reload, although
    // the press is logged.
    special.Play_OnClick();
    EXPECT_EQ(countOf("play_special_level"), 1u) << "logged at the press, reward or not";
    EXPECT_FALSE(game::Static::IsPlaySpecialLevel());
    EXPECT_EQ(countOf("reload"), 0u);
    ads->grantRewards = true;
    special.Play_OnClick();
    EXPECT_EQ(countOf("play_special_level"), 2u);
    EXPECT_TRUE(game::Static::IsPlaySpecialLevel());
    EXPECT_EQ(countOf("reload"), 1u);

    // The static state is shared by the whole process and was set by the granted play above;
    // without the reset, declining would start with the flag on.
    game::Static::state() = {};
    clearJournal();
    special.NoThanks_OnClick();
    EXPECT_FALSE(game::Static::IsPlaySpecialLevel());
    // Comparing the whole journal fixes the order and also shows that nothing else was asked for.
    EXPECT_EQ(journal(), (ui_test::Journal{"reload", "interstitial", "skip_special_level"}));
}

TEST_F(PanelsTest, MediumRectangleReplacesTheBannerUnlessTheRatingPanelIsUp) {
    ui->Show<PanelGameWin>({});
    EXPECT_EQ(journal(), (ui_test::Journal{"mrec centred", "hide banner"}));

    clearJournal();
    ui->Show<PanelRating>({});
    ui->Show<PanelGameOver>({});
    // Covers two panels at once: neither showing the rating panel nor opening game over behind it
    // may touch the advertisements.
    EXPECT_EQ(journal(), ui_test::Journal{}) << "the rating panel keeps the advertisements as they are";
    // Closing the game-over panel swaps back to the banner even though the rating panel is still
    // up.
    get<PanelGameOver>().gameObject().setActive(false);
    EXPECT_EQ(journal(), (ui_test::Journal{"hide mrec", "show banner"}));
}

// ---- Rating ----------------------------------------------------------------------------

class RatingTest : public PanelsTest {
protected:
    // The star handlers are attached in the panel's first start, so the frame must pass before a
    // test presses a star.
    void SetUp() override {
        PanelsTest::SetUp();
        rating = &get<PanelRating>();
        rating->CheckShow();
        frame();  // its first start: handlers and unlit stars
    }
    // Counts stars by comparing pictures, so it measures what the player sees and not the chosen
    // rating, which can be lower.
    int lit() const {
        int n = 0;
        for (auto& b : rating->_btnArray) n += b->gameObject().getComponent<eng::Image>()->sprite == rating->_goldStar;
        return n;
    }
    bool shown() const { return rating->gameObject().activeSelf(); }
    PanelRating* rating = nullptr;
};

TEST_F(RatingTest, ThirdStarLightsInStepsAndRatingClosesAfterSevenTenths) {
    ASSERT_TRUE(shown());
    EXPECT_FALSE(rating->_btnRate->interactable());
    // Index 2 is the third star. The first star lights at the press, the second within 0.12 s and
    // the third by 0.37 s.
    rating->_btnArray[2]->invoke();
    EXPECT_EQ(lit(), 1);
    seconds(0.12);
    EXPECT_EQ(lit(), 2);
    seconds(0.25);
    EXPECT_EQ(lit(), 3);
    EXPECT_TRUE(rating->_btnRate->interactable());

    rating->_btnRate->invoke();
    // The preference is written at the press and not when the panel has closed, so quitting during
    // the delay does not bring the question back.
    EXPECT_EQ(world().platform().preferences().getInt(PanelRating::kPrefKey), 1);
    seconds(0.65);
    EXPECT_TRUE(shown());
    // 0.65 + 0.35 = 1.0 s, just past the 0.7 s delay plus the 0.25 s hide, which is 0.95 s.
    seconds(0.35);  // 0.7 s, then the 0.25 s hide
    EXPECT_FALSE(shown());
    EXPECT_EQ(countOf("review prompt"), 0u);
}

TEST_F(RatingTest, FifthStarOpensTheReviewPromptAtOnceAndClosesAfterNineTenths) {
    rating->_btnArray[4]->invoke();
    // Leaves time for all five stars to light and the rate button to become usable.
    seconds(0.6);
    rating->_btnRate->invoke();
    EXPECT_EQ(countOf("review prompt"), 1u);
    // 0.85 s is still before the 0.9 s delay ends. The next wait brings the total to 1.2 s, past
    // 0.9 + 0.25 = 1.15 s.
    seconds(0.85);
    EXPECT_TRUE(shown());
    seconds(0.35);
    EXPECT_FALSE(shown());
}

TEST_F(RatingTest, ALowerChoiceKeepsHigherStarsLitButRatesLow) {
    rating->_btnArray[4]->invoke();
    seconds(0.6);
    rating->_btnArray[1]->invoke();
    seconds(0.3);
    EXPECT_EQ(lit(), 5);
    // The count is the index of the chosen star, from 0, so the second star gives 1. The five lit
    // stars do not count, and the review prompt stays closed.
    EXPECT_EQ(rating->rateCount(), 1);
    rating->_btnRate->invoke();
    EXPECT_EQ(countOf("review prompt"), 0u);
}

TEST_F(RatingTest, LaterComesBackNeverDoesNot) {
    rating->_btnLater->invoke();
    seconds(0.5);
    EXPECT_FALSE(shown());
    // Later leaves the panel free to return, so the same call that opened it in SetUp opens it
    // again.
    rating->CheckShow();
    EXPECT_TRUE(shown());
    rating->_btnNever->invoke();
    seconds(0.5);
    rating->CheckShow();
    EXPECT_FALSE(shown());
    // Never stores the same value as a given rating, so both end the question for good.
    EXPECT_EQ(world().platform().preferences().getInt(PanelRating::kPrefKey), 1);
}

// ---- Cheats ----------------------------------------------------------------------------

TEST(CheatParse, WholeDecimalNumbersOnly) {
    // A trailing letter spoils the whole text: "12a" gives 0, not the 12 that a parser stopping at
    // the first bad character would return.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"0", 0}, {"", 0}, {"abc", 0}, {"12a", 0}, {"-3", -3}};
    for (auto [text, value] : cases) EXPECT_EQ(parseIntOrZero(text), value) << '"' << text << '"';
}

TEST_F(PanelsTest, CheatJumpSetsTheCurrentKindsCounterAndTheLevelThenReloads) {
    auto* cheat = world().findObjectOfType<PanelCheat>();
    ASSERT_NE(cheat, nullptr);
    playing(TypeLevel::Lock);
    fakes.progress->level = 5;
    // The first field sets the level and the second the counter of the kind being played.
    // Different numbers are used so that swapped fields would be noticed.
    cheat->_inputField->setText("12");
    cheat->_inputField2->setText("3");
    cheat->OK_OnClick();
    EXPECT_EQ(fakes.progress->level, 12);
    EXPECT_EQ(fakes.progress->byKind[int(TypeLevel::Lock)], 3);
    EXPECT_EQ(countOf("reload"), 1u);

    // Empty fields are not skipped: they parse as 0 and reset both counters.
    cheat->_inputField->setText("");
    cheat->_inputField2->setText("");
    cheat->OK_OnClick();
    EXPECT_EQ(fakes.progress->level, 0);
    EXPECT_EQ(fakes.progress->byKind[int(TypeLevel::Lock)], 0);
}



// ---- Room for the advertisements -------------------------------------------------------

// The result panels show the 300 x 250 medium rectangle (centred, or at the bottom for the
// special-level offer) and every screen has the banner at its bottom edge: no button of the
// panel may lie under either, and a press at its centre must reach it.
struct AdRoomCase {
    const char* name;
    // Returns the panel's root so that the test can leave out buttons belonging to other panels.
    std::function<eng::GameObject&(UIManager&)> show;  // shows the panel; its root
    eng::sdk::AdFormat format;
    eng::sdk::AdViewPosition position;
    // GoogleTest finds this through argument-dependent lookup and prints the name in failures
    // instead of the raw bytes of the struct.
    friend void PrintTo(const AdRoomCase& c, std::ostream* os) { *os << c.name; }
};

class PanelsLeaveRoomForAds : public PanelsTest, public ::testing::WithParamInterface<AdRoomCase> {
protected:
    // True when a clipping mask above the object hides its centre (a player cannot see it).
    static bool clippedAway(eng::GameObject& o) {
        auto* rt = o.getComponent<eng::RectTransform>();
        eng::Vec2 centre = rt->canvasRect().center();
        // Starts at the parent, so a mask on the object itself is not considered. One active mask
        // that misses the centre is enough, however many others contain it.
        for (eng::GameObject* p = o.parent(); p; p = p->parent())
            if (auto* mask = p->getComponent<eng::RectMask2D>(); mask && mask->isActiveAndEnabled() &&
                                                                 !mask->clipRect().contains(centre))
                return true;
        return false;
    }
};

TEST_P(PanelsLeaveRoomForAds, EveryButtonIsClearOfTheAdAndAPressReachesIt) {
    eng::GameObject& panel = GetParam().show(*ui);
    seconds(4);  // the game-over panel shows its try-again button 3 s after the panel
    auto canvases = world().findObjectsOfType<eng::Canvas>();
    eng::Canvas* canvas = canvases.empty() ? nullptr : canvases.front();
    ASSERT_NE(canvas, nullptr);
    eng::Vec2 view = canvas->viewSize();
    // A separate overlay with the canvas's view size works out where the advertisement lies, so
    // the test follows the overlay's own layout instead of repeating its numbers.
    eng::sdk::SdkOverlay overlay;
    overlay.setViewSize(view);
    eng::Rect ad = overlay.view(overlay.addView(GetParam().format, GetParam().position, {}))->rect;
    auto* events = world().system<eng::EventSystem>();
    // The panel fixture may have no event system yet; the hit test below needs one.
    if (!events) events = &world().addSystem<eng::EventSystem>(world());
    int buttons = 0;
    for (auto* b : world().findObjectsOfType<eng::Button>()) {
        // A button that cannot be pressed does no harm under an advertisement, so just the enabled
        // ones inside this panel are checked.
        if (!b->isActiveAndEnabled() || !b->interactable() || !b->gameObject().isChildOf(panel)) continue;
        auto* rt = b->gameObject().getComponent<eng::RectTransform>();
        if (!rt) continue;
        eng::Rect r = rt->screenRect();
        if (r.x >= view.x || r.y >= view.y || r.x + r.w <= 0 || r.y + r.h <= 0) continue;  // off screen
        if (clippedAway(b->gameObject())) continue;  // inside a closed drop-down
        ++buttons;
        // The comparisons are strict, so touching edges do not overlap: a button that ends at x =
        // 100 is clear of an advertisement that begins at 100.
        bool overlaps = r.x < ad.x + ad.w && ad.x < r.x + r.w && r.y < ad.y + ad.h && ad.y < r.y + r.h;
        EXPECT_FALSE(overlaps) << "\"" << b->gameObject().name() << "\" lies under the " << GetParam().name;
        auto hit = events->raycastUi(r.center());
        eng::GameObject* h = hit ? hit->object.get() : nullptr;
        // The press may land on a child such as the button's label, which counts as reaching the
        // button. Anything else in front of it would swallow the press.
        EXPECT_TRUE(h && (h == &b->gameObject() || h->isChildOf(b->gameObject())))
            << "a press on \"" << b->gameObject().name() << "\" reaches " << (h ? "\"" + h->name() + "\"" : "nothing");
    }
    // Without this the test would pass unnoticed if all buttons had been skipped by the filters
    // above.
    EXPECT_GT(buttons, 0) << "no button shown";
}

// Each lambda uses the comma operator to show its panel first and then return its object. The
// special-level offer is checked against a rectangle at the bottom, unlike the centred one of the
// result panels.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelsLeaveRoomForAds,
    ::testing::Values(
        AdRoomCase{"win medium rectangle", [](UIManager& u) -> eng::GameObject& { return u.Show<PanelGameWin>({}), u.Get<PanelGameWin>()->gameObject(); }, eng::sdk::AdFormat::MRec,
                   eng::sdk::AdViewPosition::Centered},
        AdRoomCase{"game-over medium rectangle", [](UIManager& u) -> eng::GameObject& { return u.Show<PanelGameOver>({}), u.Get<PanelGameOver>()->gameObject(); },
                   eng::sdk::AdFormat::MRec, eng::sdk::AdViewPosition::Centered},
        AdRoomCase{"special-level medium rectangle", [](UIManager& u) -> eng::GameObject& { return u.Show<PanelSpecialLevel>({}), u.Get<PanelSpecialLevel>()->gameObject(); },
                   eng::sdk::AdFormat::MRec, eng::sdk::AdViewPosition::BottomCenter},
        AdRoomCase{"map banner", [](UIManager& u) -> eng::GameObject& { return u.Show<PanelMap>({}), u.Get<PanelMap>()->gameObject(); }, eng::sdk::AdFormat::Banner,
                   eng::sdk::AdViewPosition::BottomCenter},
        AdRoomCase{"in-game banner", [](UIManager& u) -> eng::GameObject& { return u.Show<PanelInGame>({}), u.Get<PanelInGame>()->gameObject(); }, eng::sdk::AdFormat::Banner,
                   eng::sdk::AdViewPosition::BottomCenter}),
    [](const auto& info) {
        // The readable names contain spaces and hyphens, which GoogleTest does not accept in test
        // names: "map banner" becomes map_banner. The cast is needed because isalnum is undefined
        // for negative char values.
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

}  // namespace
