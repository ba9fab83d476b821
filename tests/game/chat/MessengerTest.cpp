// The chat level played as a player plays it: the messenger built and started through
// the level kind registry from a small content folder, replies pressed with real touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chat/MessengerScene.h"
#include "game/chat/UIChatMessage.h"
#include "game/chat/UIChatOption.h"
#include "game/chat/UIMessenger.h"
#include "game/flow/ContentFolder.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

using game::TypeSound;
namespace fs = std::filesystem;

// The test conversation: "a" offers two replies (one leads on, one loses with a bare
// marker); "b" offers four replies, of which the screen shows three; "c" has a twin
// further down the list that must never be spoken.
const char* kChat = R"json({
  "ExposedProperties": [{"PropertyName": "Name", "PropertyValue": "Mom"},
                        {"PropertyName": "yourPhoto", "PropertyValue": "1"},
                        {"PropertyName": "otherPhoto", "PropertyValue": "2"},
                        {"PropertyName": "Objective", "PropertyValue": "Win her over"}],
  "NodeLinks": [{"BaseNodeGUID": "entry", "TargetNodeGUID": "a"},
                {"BaseNodeGUID": "a", "PortName": "Lie: at the library", "TargetNodeGUID": "b"},
                {"BaseNodeGUID": "a", "PortName": "Truth: at a party", "TargetNodeGUID": "lost"},
                {"BaseNodeGUID": "b", "PortName": "one", "TargetNodeGUID": "c"},
                {"BaseNodeGUID": "b", "PortName": "two", "TargetNodeGUID": "c"},
                {"BaseNodeGUID": "b", "PortName": "three", "TargetNodeGUID": "c"},
                {"BaseNodeGUID": "b", "PortName": "four", "TargetNodeGUID": "c"}],
  "DialogueNodeData": [{"NodeGUID": "a", "DialogueText": "Where were you?"},
                       {"NodeGUID": "b", "DialogueText": "Really?\nAt midnight?\nWith a DJ?"},
                       {"NodeGUID": "c", "DialogueText": "Hi (Win)"},
                       {"NodeGUID": "c", "DialogueText": "the twin (Lost)"},
                       {"NodeGUID": "lost", "DialogueText": "(Lost)"}]})json";

class MessengerTest : public minigame_test::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        fs::path folder = fs::path(dataPath()) / "content";
        fs::create_directories(folder / "conversations");
        fs::copy_file(GAME_SOURCE_DIR "/content/characters.json", folder / "characters.json");
        std::ofstream(folder / "conversations/index.json") << R"({"conversations": ["chat.json"]})";
        std::ofstream(folder / "conversations/chat.json") << kChat;
        world().assets().get<game::ContentFolderSO>(game::ContentFolderSO::kAssetName).path = folder.string();
        game::registerMessenger(world());
        startKind(game::TypeLevel::Messenger, 0);
        auto* root = registry().Built(game::TypeLevel::Messenger);
        ASSERT_NE(root, nullptr);
        messenger = root->getComponent<game::UIMessenger>();
        root->getComponentInChildren<eng::Canvas>(true)->setViewSize(eng::Canvas::kReferenceResolution);
    }

    std::vector<game::UIChatMessage*> shown() const {
        std::vector<game::UIChatMessage*> out;
        for (auto& h : messenger->bubbles())
            if (h && h->gameObject().activeSelf()) out.push_back(h.get());
        return out;
    }
    std::string textOf(game::UIChatMessage* m) const { return m->_tmpContent->text(); }
    game::UIChatOption& option(int i) const { return *messenger->_uIChatOptions[std::size_t(i)]; }
    bool offered(int i) const { return option(i).gameObject().activeSelf(); }
    // A whole tap on reply button `i`, once it has slid in.
    void pressReply(int i) {
        eng::Rect r = option(i).gameObject().getComponent<eng::RectTransform>()->screenRect();
        eng::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        touchDown(centre);
        frame();
        touchUp(centre);
        frame();
    }
    int soundsOf(TypeSound s) const { return int(std::count(soundLog.begin(), soundLog.end(), s)); }
    float bubbleY(game::UIChatMessage* m) const {
        return m->gameObject().getComponent<eng::RectTransform>()->anchoredPosition().y;
    }

    game::UIMessenger* messenger = nullptr;
};

TEST_F(MessengerTest, OpensWithTheObjectiveThenTheFirstLineAtOneSecond) {
    EXPECT_TRUE(messenger->_targetPopUp->activeSelf());
    EXPECT_EQ(messenger->_tmpTarget->text(), "Win her over");
    EXPECT_EQ(messenger->_tmpNameReceiver->text(), "Mom");
    seconds(0.9);
    EXPECT_TRUE(shown().empty());
    seconds(0.2);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(textOf(shown()[0]), "Where were you?");
    EXPECT_FALSE(messenger->_typingGo->activeSelf());  // the first line comes without typing
    EXPECT_TRUE(offered(0) && offered(1));
    EXPECT_FALSE(offered(2));  // two replies, three buttons
    EXPECT_EQ(option(0)._tmpContent->text(), "Lie: at the library");
    EXPECT_EQ(soundsOf(TypeSound::SFX_ReceiveMessage), 1);
    EXPECT_TRUE(messenger->_targetPopUp->activeSelf());
    seconds(1.0);
    EXPECT_FALSE(messenger->_targetPopUp->activeSelf());
}

TEST_F(MessengerTest, AReplyIsSentThenTheContactTypesForOneSecond) {
    seconds(2.2);
    pressReply(0);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(textOf(shown()[1]), "Lie: at the library");
    EXPECT_TRUE(shown()[1]->_style.right);
    EXPECT_EQ(soundsOf(TypeSound::SFX_SendMessage), 1);
    EXPECT_TRUE(messenger->_typingGo->activeSelf());
    EXPECT_TRUE(offered(0));  // sliding out, still active
    seconds(0.9);
    EXPECT_TRUE(messenger->_typingGo->activeSelf());
    EXPECT_EQ(shown().size(), 2u);
    seconds(0.15);
    EXPECT_FALSE(messenger->_typingGo->activeSelf());
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[2]->GetNumLine(), 3);
    EXPECT_LT(bubbleY(shown()[2]), bubbleY(shown()[1]));  // below the player's bubble
    // Four replies leave "b": the three buttons offer the first three in order.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(offered(i));
    EXPECT_EQ(option(0)._tmpContent->text(), "one");
    EXPECT_EQ(option(2)._tmpContent->text(), "three");
}

TEST_F(MessengerTest, AWinningLineShowsItsTextAndWins) {
    seconds(2.2);
    pressReply(0);
    seconds(1.6);
    pressReply(2);
    seconds(1.1);
    EXPECT_EQ(state(), game::StateGame::GameWin);
    EXPECT_EQ(textOf(shown().back()), "Hi ");  // the first "c" is spoken; the marker is cut, the space stays
    EXPECT_EQ(soundsOf(TypeSound::SFX_ReceiveMessage), 3);
}

TEST_F(MessengerTest, ABareLosingMarkerLosesWithoutABubbleOrSound) {
    seconds(2.2);
    pressReply(1);
    seconds(1.1);
    EXPECT_EQ(state(), game::StateGame::GameOver);
    EXPECT_EQ(shown().size(), 2u);  // the contact's "(Lost)" sends nothing visible
    EXPECT_EQ(soundsOf(TypeSound::SFX_ReceiveMessage), 1);
}

TEST_F(MessengerTest, ASecondPressWhileTheButtonsSlideOutSendsNothing) {
    seconds(2.2);
    pressReply(0);
    pressReply(1);
    seconds(1.2);
    EXPECT_EQ(soundsOf(TypeSound::SFX_SendMessage), 1);
    EXPECT_EQ(state(), game::StateGame::Playing);
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(textOf(shown()[2]), "Really?\nAt midnight?\nWith a DJ?");
}

}  // namespace
