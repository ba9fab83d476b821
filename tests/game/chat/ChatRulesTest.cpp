// The rules of the chat screen that do not need a conversation played: the marker rule,
// reply colours, bubble sizes, the layout arithmetic and the catalogue's modulo.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chat/MessageConfigs.h"
#include "game/chat/MessageMarker.h"
#include "game/chat/UIChatMessage.h"
#include "game/chat/UIChatOption.h"
#include "game/chat/UIMessenger.h"
#include "tests/support/TestWorld.h"

namespace {

using game::TypeMessage;

// A row's marker sets two things: how many characters are cut from the end of the text, and the
// result. The cut takes as many characters as the bracketed part holds, wherever that part stands,
// so only text that ends with its bracket loses exactly the bracket.
TEST(MessageMarkerTest, MarkersAreReadAndCutFromTheEnd) {
    struct Case {
        const char* text;
        const char* shown;
        TypeMessage result;
    };
    const Case cases[] = {
        {"Hi (Win)", "Hi ", TypeMessage::Win},
        {"(Lost)", "", TypeMessage::Lose},
        {"No brackets here", "No brackets here", TypeMessage::None},
        {"See you (soon)", "See you ", TypeMessage::None},
        {"I am (sad) today", "I am (sad) ", TypeMessage::None},  // bracketed words elsewhere cut the end
        {"(Win) later", "(Win) ", TypeMessage::Win},
        {"both (Win) (Lost)", "both (Win) (", TypeMessage::Win},  // "(Win)" is tested first
        {"lower (win)", "lower ", TypeMessage::None},            // case-sensitive
        {"only ( open", "only ( open", TypeMessage::None},
        {"a) b (Lost)", "a) b ", TypeMessage::Lose},  // a ")" before the "(" pairs with nothing
        {"x (ab) \xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "x (ab)", TypeMessage::None},  // emoji cut whole
    };
    for (const auto& c : cases) {
        auto m = game::readMarker(c.text);
        EXPECT_EQ(m.shown, c.shown) << c.text;
        EXPECT_EQ(m.result, c.result) << c.text;
    }
}

// A label is searched for "Lie" first and for "Truth" second, so one holding both takes the lie
// colour. A label with neither spelling, including lower case, stays plain.
TEST(ReplyColourTest, LieBeforeTruthCaseSensitive) {
    struct Case {
        const char* label;
        eng::Color colour;
    };
    const Case cases[] = {{"Lie: at the library", game::UIChatOption::kLie},
                          {"Truth: at a party", game::UIChatOption::kTruth},
                          {"The Truth is a Lie", game::UIChatOption::kLie},
                          {"lie and truth", game::UIChatOption::kPlain},
                          {"Okay", game::UIChatOption::kPlain}};
    for (const auto& c : cases) {
        eng::Color got = game::UIChatOption::ColorOf(c.label);
        // Only red, green and blue are compared; a difference in alpha would pass.
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b) << c.label;
    }
}

TEST(MessageConfigsTest, GetWrapsAroundTheCatalogue) {
    eng::World w;
    auto& o = w.createObject("Configs");
    auto& configs = o.addComponent<game::MessageConfigs>();
    EXPECT_EQ(configs.Get(0), nullptr);  // empty: nothing, not a division by zero
    for (const char* f : {"a", "b", "c"}) configs._dialogueContainers.push_back({f});
    // The wrap has to hold below zero as well: in C++ -1 % 3 is -1, which is no index, yet id -1
    // must give the last entry, "c". Id 7 gives 7 % 3 = 1, so "b".
    const std::pair<int, const char*> cases[] = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "a"}, {7, "b"}, {-1, "c"}};
    for (auto [id, file] : cases) EXPECT_EQ(configs.Get(id)->file, file) << id;
    w.shutdown();
}

// Builds the least that the layout needs: a canvas, a panel 1080 wide anchored at its top, a
// messenger given that panel by hand, and one bubble. No conversation is loaded, so the tests call
// the layout methods directly.
class ChatLayoutTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        auto& root = make("Canvas");
        root.addComponent<eng::Canvas>().setViewSize(eng::Canvas::kReferenceResolution);
        auto& panel = make("Panel", &root).addComponent<eng::RectTransform>();
        panel.place({0.5f, 1}, {1080, 100}, {}, {0.5f, 1});
        auto& o = make("Messenger", &root);
        messenger = &o.addComponent<game::UIMessenger>();
        messenger->_chatPanel = &panel;
        // The width has to be set before Build, which receives the style; the tests then expect
        // 720 as the widest bubble.
        style.maxWidth = 720;
        bubble = &game::UIChatMessage::Build(panel.gameObject(), style);
    }
    eng::Vec2 size() const { return bubble->_messageBounds->sizeDelta(); }

    game::UIMessenger* messenger = nullptr;
    game::UIChatMessage::Style style;
    game::UIChatMessage* bubble = nullptr;
};

TEST_F(ChatLayoutTest, AOneLineBubbleShrinksToItsTextPlusFivePerCharacter) {
    EXPECT_EQ(bubble->Init({}, "Hello Mom!"), TypeMessage::None);
    ASSERT_EQ(bubble->GetNumLine(), 1);
    float drawn = bubble->_tmpContent->textBounds().w;
    EXPECT_GT(drawn, 0);
    // "Hello Mom!" has 10 characters, so 50 is added to the measured text width. The width is read
    // from the text itself, so the check doesn't depend on the font's exact metrics.
    EXPECT_FLOAT_EQ(size().x, drawn + 5 * 10);
    EXPECT_FLOAT_EQ(size().y, 75);
    EXPECT_FALSE(bubble->IsNoMessage());
}

TEST_F(ChatLayoutTest, ALongerBubbleKeepsTheTemplateWidth) {
    bubble->Init({}, "one\ntwo\nthree");
    EXPECT_EQ(bubble->GetNumLine(), 3);
    EXPECT_FLOAT_EQ(size().x, 720);
    // Together with the one-line height of 75, this fits 25 plus 50 for each line: 25 + 3 * 50 =
    // 175.
    EXPECT_FLOAT_EQ(size().y, 175);
    // A single line too long for the template is wrapped, never wider than the template.
    bubble->Init({}, std::string(200, 'w'));
    EXPECT_GT(bubble->GetNumLine(), 1);
    EXPECT_FLOAT_EQ(size().x, 720);
    // Init has to run before IsNoMessage, which && guarantees. With the marker cut nothing is left
    // to show, but the result is still returned.
    EXPECT_TRUE(bubble->Init({}, "(Win)") == TypeMessage::Win && bubble->IsNoMessage());
}

TEST_F(ChatLayoutTest, TheLayoutAdvancesAndScrollsPastThirteenHundred) {
    auto* panel = messenger->_chatPanel;
    messenger->CalculatorNewChatPos(3);
    // The steps fit 200 plus 25 for each line: 275 for three lines here and 225 for one line
    // below.
    EXPECT_FLOAT_EQ(messenger->_curPosChat.y, -100 - 275);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, 375 + 50);
    // Placed by hand just short of the scroll limit, so a single call crosses it. The panel then
    // moves up by the excess, 1400 - 1300 = 100, and its height is the distance plus 50, 1450.
    messenger->_curPosChat.y = -1175;
    messenger->CalculatorNewChatPos(1);  // next position -1400
    EXPECT_FLOAT_EQ(messenger->_curPosChat.y, -1400);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, 1450);
    EXPECT_FLOAT_EQ(panel->sizeDelta().x, 1080);
}

}  // namespace
