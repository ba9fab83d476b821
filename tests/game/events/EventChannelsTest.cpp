// Event channels: handler order and multiplicity, listeners that follow their enabled
// state, safe removal during a raise, the fade colour rule and the unheard load request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/BoolEventChannelSO.h"
#include "game/events/FadeChannelSO.h"
#include "game/events/IntEventListener.h"
#include "game/events/LoadEventChannelSO.h"
#include "game/events/VoidEventListener.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// The same lambda is added twice and gets two entries, so one raise calls it twice, then the third
// handler: "hhx". Removing a drops a single entry and leaves the equal one behind b, which gives
// "hx" and a count of 2. The three connections stay in named variables because a connection that
// goes away takes its handler with it.
TEST(Multicast, HandlersRunInOrderAndEachAdditionCountsOnce) {
    VoidEventChannelSO channel;
    std::string calls;
    auto handler = [&] { calls += "h"; };
    auto a = channel.OnEventRaised.add(handler);
    auto b = channel.OnEventRaised.add(handler);
    auto c = channel.OnEventRaised.add([&] { calls += "x"; });
    channel.RaiseEvent();
    EXPECT_EQ(calls, "hhx");
    channel.OnEventRaised.remove(a);
    calls.clear();
    channel.RaiseEvent();
    EXPECT_EQ(calls, "hx");
    EXPECT_EQ(channel.OnEventRaised.count(), 2u);
}

// The inner block exists to end the connection's lifetime. The first raise counts 1; the second
// comes after c is destroyed, finds no handler and leaves the count at 1.
TEST(Multicast, AConnectionThatGoesAwayTakesItsHandlerWithIt) {
    BoolEventChannelSO channel;
    int calls = 0;
    {
        auto c = channel.OnEventRaised.add([&](bool) { ++calls; });
        channel.RaiseEvent(true);
    }
    channel.RaiseEvent(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(channel.OnEventRaised.empty());
}

TEST(Multicast, HandlersMayRemoveThemselvesAndOthersDuringARaise) {
    VoidEventChannelSO channel;
    std::string calls;
    // Declared before the handlers because the first one captures these by reference while they
    // are still unassigned. added has to live out here too: a connection local to the handler
    // would end on return and take the new handler with it.
    eng::Multicast<>::Connection first, second, added;
    first = channel.OnEventRaised.add([&] {
        calls += "1";
        first.disconnect();
        second.disconnect();
        added = channel.OnEventRaised.add([&] { calls += "n"; });
    });
    second = channel.OnEventRaised.add([&] { calls += "2"; });
    channel.RaiseEvent();
    EXPECT_EQ(calls, "1") << "a removed handler is not called; an added one waits for the next raise";
    // The first raise left one handler in the list, the one held by added. This raise therefore
    // appends just "n", turning "1" into "1n".
    channel.RaiseEvent();
    EXPECT_EQ(calls, "1n");
}

TEST(Multicast, UnsubscribeAllEmptiesTheList) {
    BoolEventChannelSO channel;
    bool seen = false;
    auto c1 = channel.OnEventRaised.add([&](bool v) { seen = v; });
    auto c2 = channel.OnEventRaised.add([&](bool v) { seen = v; });
    channel.UnsubscribeAll();
    channel.RaiseEvent(true);
    EXPECT_FALSE(seen);
    // c1 still exists as an object here, yet it reports no connection. Emptying the list from the
    // channel's side also shows in the handles that callers hold.
    EXPECT_FALSE(c1.connected());
}

struct FadeCase {
    const char* name;
    int call;  // 0: Fade(true, ...), 1: Fade(false, ...), 2: FadeIn, 3: FadeOut
    eng::Color given;
    bool fadeIn;
    eng::Color passed;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints the
// parameter, so a failure shows the case name instead of the raw bytes of the struct.
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadeColourRule : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadeColourRule, TransparentBlackBecomesOpaqueOnlyWhenFadingIn) {
    const auto& c = GetParam();
    FadeChannelSO channel;
    std::vector<std::tuple<bool, float, eng::Color>> got;
    // Records each raise instead of checking inside the handler, so that a raise that never comes,
    // or comes twice, is caught by the size check below. conn must stay alive until the fade call
    // has been made.
    auto conn = channel.OnEventRaised.add([&](bool in, float d, eng::Color col) { got.emplace_back(in, d, col); });
    switch (c.call) {
        case 0: channel.Fade(true, 0.5f, c.given); break;
        case 1: channel.Fade(false, 0.5f, c.given); break;
        case 2: channel.FadeIn(0.5f, c.given); break;
        default: channel.FadeOut(0.5f, c.given); break;
    }
    // ASSERT rather than EXPECT, because the lines below index got[0], which would be out of range
    // if nothing had been raised.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::get<0>(got[0]), c.fadeIn);
    EXPECT_FLOAT_EQ(std::get<1>(got[0]), 0.5f);
    EXPECT_EQ(std::get<2>(got[0]), c.passed);
}

constexpr eng::Color kClear = eng::Color::clear();
constexpr eng::Color kBlack = eng::Color::black();
constexpr eng::Color kRed{1, 0, 0, 0.5f};
// With only alpha set, the sum is alpha squared. 1e-6 gives 1e-12, which counts as clear, so a
// fade in passes kBlack. The next constant's 1e-4 gives 1e-8, which is over the limit, so that
// colour passes unchanged.
constexpr eng::Color kAlmostClear{0, 0, 0, 1e-6f};  // squares sum below 1e-10
constexpr eng::Color kFaint{0, 0, 0, 1e-4f};        // squares sum above 1e-10

// The clear colour goes through all four calls, so the direct Fade calls and their FadeIn and
// FadeOut counterparts must agree. The last argument turns each case name into part of the test
// name, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Colours, FadeColourRule,
    ::testing::Values(FadeCase{"FadeTrueClear", 0, kClear, true, kBlack},
                      FadeCase{"FadeFalseClear", 1, kClear, false, kClear},
                      FadeCase{"FadeInClear", 2, kClear, true, kBlack},
                      FadeCase{"FadeOutClear", 3, kClear, false, kClear},
                      FadeCase{"FadeInColour", 2, kRed, true, kRed},
                      FadeCase{"FadeOutColour", 3, kRed, false, kRed},
                      FadeCase{"FadeInNearlyClear", 2, kAlmostClear, true, kBlack},
                      FadeCase{"FadeInFaint", 2, kFaint, true, kFaint}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FadeChannel, WithNoHandlerNothingHappens) {
    FadeChannelSO channel;
    channel.FadeIn(1, kClear);
    channel.FadeOut(1, kClear);
    EXPECT_TRUE(channel.OnEventRaised.empty());
}

class ListenerTest : public testing_world::TestWorld {
protected:
    void SetUp() override { makeScene(); }
};

TEST_F(ListenerTest, LoadRequestNobodyHearsIsWarnedAndLoadsNothing) {
    LoadEventChannelSO channel;
    channel.RaiseEvent(nullptr, true);
    frame();
    EXPECT_EQ(log().texts(eng::LogLevel::Warning),
              (std::vector<std::string>{
                  "A Scene loading was requested, but nobody picked it up. Check why there is no SceneLoader "
                  "already present, and make sure it's listening on this Load Event channel."}));
    // The one scene is the one SetUp made. A frame has run since the request, so a load put off to
    // the next frame would have shown up in this count.
    EXPECT_EQ(world().scenes().loadedSceneCount(), 1u);
}

TEST_F(ListenerTest, AListenerDisabledAndEnabledAgainRespondsOncePerRaise) {
    auto& channel = world().assets().get<VoidEventChannelSO>("c");
    auto& obj = make("listener");
    // The object is switched off before the component is added, so the channel and the response
    // are in place by the time setActive(true) enables the listener and it subscribes.
    obj.setActive(false);
    auto& l = obj.addComponent<VoidEventListener>();
    l._channel = &channel;
    int calls = 0;
    l.OnEventRaised.push_back([&] { ++calls; });
    obj.setActive(true);
    channel.RaiseEvent();
    l.setEnabled(false);
    channel.RaiseEvent();
    l.setEnabled(true);
    channel.RaiseEvent();
    // Three raises, of which the middle one falls while the listener is disabled, give 2. A second
    // subscription left over from enabling again would have made it 3.
    EXPECT_EQ(calls, 2);
    // A frame runs between destroy() and the checks so that the destruction is complete. The
    // channel outlives the object, so the listener has to take its handler off the list.
    obj.destroy();
    frame();
    channel.RaiseEvent();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(channel.OnEventRaised.empty());
}

TEST_F(ListenerTest, IntListenerPassesTheValueOnAndAnEmptyChannelIsHarmless) {
    auto& channel = world().assets().get<IntEventChannelSO>("i");
    auto& obj = make("listener");
    obj.setActive(false);
    auto& l = obj.addComponent<IntEventListener>();
    l._channel = &channel;
    std::vector<int> got;
    l.OnEventRaised.push_back([&](int v) { got.push_back(v); });
    obj.setActive(true);
    channel.RaiseEvent(7);
    channel.RaiseEvent(-3);
    EXPECT_EQ(got, (std::vector<int>{7, -3}));
    make("unwired").addComponent<IntEventListener>().Respond(1);  // no channel, no responses
}

}  // namespace
