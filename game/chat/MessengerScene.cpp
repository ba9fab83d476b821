/*
 * Builds the chat screen once as an inactive tree and starts a conversation on it later, through
 * the two callbacks given to the level registry. The builders create the widgets and store
 * pointers to them in the UIMessenger component, which then drives the screen by itself. Replies
 * travel the other way: a button press reaches its UIChatOption, which passes the link to the
 * messenger through a handle. The vertical sizes depend on each other, so a change to the tray,
 * the header or the number of reply buttons also changes the thread's height and its scroll
 * threshold.
 */
#include "game/chat/MessengerScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chat/CharacterCatalogue.h"
#include "game/chat/ConversationCatalogue.h"
#include "game/chat/MessageConfigs.h"
#include "game/chat/TypingIndicator.h"
#include "game/chat/UIChatMessage.h"
#include "game/chat/UIChatOption.h"
#include "game/chat/UIMessenger.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/minigames/SceneServices.h"
#include "game/ui/UIMove.h"
#include "game/ui/UiBuild.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;
namespace build = game::ui::build;

namespace game {

namespace {

// A phone messenger's palette.
constexpr Color kHeader = Color::rgb(0x075E54);
constexpr Color kWallpaper = Color::rgb(0xEFE7DE);
constexpr Color kTheirBubble = Color::rgb(0xFFFFFF);
constexpr Color kMyBubble = Color::rgb(0xD9FDD3);
constexpr Color kInk = Color::rgb(0x111B21);
constexpr Color kTray = Color::rgb(0xF0F2F5);
constexpr Color kSubtle = Color::rgb(0x667781);

// The in-game panel's bar covers the top of the screen and the banner advertisement the
// foot of it; the messenger lays itself out between the two.
constexpr float kInGameBarHeight = 210;
constexpr float kBannerHeight = 160;
constexpr float kHeaderHeight = 150;
constexpr float kTopHeight = kInGameBarHeight + kHeaderHeight;
constexpr float kButtonHeight = 104;
constexpr float kButtonGap = 20;
constexpr float kTrayPadding = 30;
// With three buttons this is 2 x 30 + 3 x 104 + 2 x 20 = 412.
constexpr float kTrayHeight = 2 * kTrayPadding + kMessengerReplyButtons * kButtonHeight +
                              (kMessengerReplyButtons - 1) * kButtonGap;
// The thread takes what is left of the 1920 units: 1920 - 360 - 412 - 160 = 988. Raising any other
// height shrinks it.
constexpr float kThreadHeight = 1920 - kTopHeight - kTrayHeight - kBannerHeight;
constexpr float kTypingRoom = 110;  // below the newest bubble, for the typing indicator
constexpr int kCanvasOrder = 50;    // under the in-game panel and the result panels

// The strip hangs from the parent's top edge, and fromTop measures down to the strip's own upper
// edge. Half the height is added because the position names its centre: the header, 150 tall and
// 210 down, sits at y = -285.
eng::RectTransform& topStrip(GameObject& parent, const std::string& name, float height, float fromTop, Color c) {
    auto& rt = build::node(parent, name, {1080, height}, {0, -fromTop - height / 2}, {0.5f, 1});
    build::panel(rt, c, 0);
    return rt;
}

eng::Text& leftLabel(GameObject& parent, const std::string& s, Vec2 size, Vec2 pos, float font, Color c, bool bold) {
    auto& t = build::label(parent, s, size, pos, font, c, bold);
    t.hAlign = eng::HAlign::Left;
    return t;
}

void buildHeader(GameObject& screen, UIMessenger& m) {
    auto& header = topStrip(screen, "Header", kHeaderHeight, kInGameBarHeight, kHeader).gameObject();
    build::label(header, "\xE2\x80\xB9", {60, 120}, {-495, 6}, 96, Color::white(), false);  // ‹
    auto& ring = build::node(header, "Avatar", {120, 120}, {-385, 0});
    build::panel(ring, Color::rgb(0xDFE5E7), 60);
    auto& face = build::node(ring.gameObject(), "Face", {96, 96}, {0, 0}).gameObject().addComponent<eng::Image>();
    face.preserveAspect = true;
    face.raycastTarget = false;
    // Picture and name are left blank here; UIMessenger::Init fills both from the conversation
    // through these pointers.
    m._imgAvatarReceiver = &face;
    m._tmpNameReceiver = &leftLabel(header, "", {520, 64}, {-35, 24}, 50, Color::white(), true);
    leftLabel(header, "online", {520, 44}, {-35, -34}, 32, Color::rgb(0xCDE7E3), false);
    build::emoji(header, "\xF0\x9F\x93\xB9", 64, {335, 0});  // video call
    build::emoji(header, "\xF0\x9F\x93\x9E", 60, {455, 0});  // call
}

// Only side and colours are set; the row width, the maximum width and the font size keep the
// defaults of UIChatMessage::Style, so both sides wrap alike.
UIChatMessage::Style bubbleStyle(bool right) {
    UIChatMessage::Style s;
    s.right = right;
    s.bubble = right ? kMyBubble : kTheirBubble;
    s.text = kInk;
    return s;
}

void buildThread(GameObject& screen, UIMessenger& m) {
    // Measured from the foot of the screen, the centre is at 160 + 412 + 494 = 1066, so the view
    // spans 572 to 1560 and meets the tray below and the header above.
    auto& view = build::node(screen, "Thread", {1080, kThreadHeight},
                             {0, kBannerHeight + kTrayHeight + kThreadHeight / 2}, {0.5f, 0});
    // The panel outgrows this view as messages arrive; the mask clips bubbles that have scrolled
    // past its edges, which would otherwise show over the header.
    view.gameObject().addComponent<eng::RectMask2D>();
    auto& panel = build::node(view.gameObject(), "Chat Panel", {1080, 100}, {}, {0.5f, 1});
    // With the pivot at the top, a taller panel grows downwards and the bubbles already placed
    // keep their positions. A positive y then scrolls the thread up, as CalculatorNewChatPos
    // expects.
    panel.setPivot({0.5f, 1});
    panel.setAnchoredPosition({0, 0});
    m._chatPanel = &panel;
    // The chip spans y = -18 to -70, which keeps it clear of the first bubble, whose top is at
    // -100. It is a child of the panel and so scrolls away with the messages.
    auto& chip = build::node(panel.gameObject(), "Today", {170, 52}, {0, -44}, {0.5f, 1});
    build::panel(chip, Color::rgb(0xFFFFFF, 0.92f), 16);
    build::label(chip.gameObject(), "Today", {170, 52}, {0, 0}, 30, kSubtle, true);

    // The templates: inactive bubbles each message is copied from.
    auto& templates = m.gameObject().world().createObject("Bubble Templates", &view.gameObject());
    templates.addComponent<eng::RectTransform>().stretch();
    m._uiChatLeft = &UIChatMessage::Build(templates, bubbleStyle(false));
    m._uiChatRight = &UIChatMessage::Build(templates, bubbleStyle(true));
    // Switching off the holder hides both templates, which stay active in themselves. Copies are
    // placed under the chat panel instead, so they do not inherit this state.
    templates.setActive(false);

    // The newest bubble stays in view above the reply buttons, with room under it for the
    // typing indicator: a small contact bubble with three dots, placed at the next
    // bubble's position when it shows.
    m._scrollThreshold = kThreadHeight - kTypingRoom;
    auto& typing = build::node(panel.gameObject(), "Typing", {170, 80}, {0, 0}, {0.5f, 1});
    // The pivot is the top left corner because IE_NewChat positions the indicator by its left edge
    // and by the top of the next bubble.
    typing.setPivot({0, 1});
    build::panel(typing, kTheirBubble, 40);
    auto& dots = typing.gameObject().addComponent<TypingIndicator>();
    for (int i = 0; i < 3; ++i) {
        // The three dots sit at x = -36, 0 and 36, centred in the bubble.
        auto& dot = build::node(typing.gameObject(), "Dot", {20, 20}, {float(i - 1) * 36, 0});
        dots._dots.push_back(&build::panel(dot, kSubtle, 10));
    }
    typing.gameObject().setActive(false);
    m._typingGo = &typing.gameObject();
}

void buildReplies(GameObject& screen, UIMessenger& m) {
    auto& tray = build::node(screen, "Replies", {1080, kTrayHeight}, {0, kBannerHeight + kTrayHeight / 2}, {0.5f, 0});
    build::panel(tray, kTray, 0);
    tray.gameObject().addComponent<eng::RectMask2D>();
    build::node(tray.gameObject(), "Edge", {1080, 2}, {0, -1}, {0.5f, 1}).gameObject().addComponent<eng::Image>().setColor(
        Color::rgb(0xD1D7DB));
    // Buttons keep a handle instead of a raw pointer, so that a press can test whether the
    // messenger still exists.
    auto handle = eng::Handle<UIMessenger>::from(&m);
    for (int i = 0; i < kMessengerReplyButtons; ++i) {
        // The centres come out at y = -82, -206 and -330; the last button ends at -382, which
        // leaves the same 30 of padding at the foot of the 412 tray.
        float y = -kTrayPadding - kButtonHeight / 2 - float(i) * (kButtonHeight + kButtonGap);
        auto& rt = build::node(tray.gameObject(), "Reply " + std::to_string(i), {1000, kButtonHeight}, {1100, y},
                               {0.5f, 1});
        auto& bg = build::panel(rt, Color::white(), kButtonHeight / 2);
        auto& text = build::label(rt.gameObject(), "", {940, kButtonHeight}, {0, 0}, 38, kInk, true);
        auto& move = rt.gameObject().addComponent<ui::UIMove>();
        // At x = 1100 a button 1000 wide has its left edge at 600, beyond the tray's edge at 540,
        // so it is wholly clipped when hidden. The y is repeated in both positions to make the
        // slide purely horizontal.
        move._hidePos = {1100, y, 0};
        move._showPos = {0, y, 0};
        move._ease = eng::Ease::OutCubic;
        auto& option = rt.gameObject().addComponent<UIChatOption>();
        option._imgBG = &bg;
        option._tmpContent = &text;
        option._uiMove = &move;
        option._uiMessenger = handle;
        auto oh = eng::Handle<UIChatOption>::from(&option);
        // The option's handle is captured by value and tested at each press, so a listener that
        // outlives the option does nothing.
        rt.gameObject().addComponent<eng::Button>().addListener([oh] {
            if (oh) oh->SubmitChat_OnClick();
        });
        rt.gameObject().setActive(false);
        // The order matters: CreateOptionChat gives the first link to the first entry, which is
        // the top button.
        m._uIChatOptions.push_back(&option);
    }
}

// The pop-up starts hidden and with no text. IE_ShowTarget writes the objective into it and opens
// and closes the whole cover, so the dimming goes with the card.
void buildObjective(GameObject& screen, UIMessenger& m) {
    auto& cover = build::stretched(screen, "Objective");
    build::panel(cover, Color::rgb(0x000000, 0.55f), 0);
    auto& card = build::node(cover.gameObject(), "Card", {920, 600}, {0, 120});
    build::panel(card, Color::white(), 44);
    build::emoji(card.gameObject(), "\xF0\x9F\x8E\xAF", 140, {0, 170});  // target
    build::label(card.gameObject(), "YOUR MISSION", {800, 60}, {0, 60}, 40, kHeader, true);
    auto& text = build::label(card.gameObject(), "", {800, 260}, {0, -120}, 52, kInk, true);
    cover.gameObject().setActive(false);
    m._targetPopUp = &cover.gameObject();
    m._tmpTarget = &text;
}

}  // namespace

UIMessenger& buildMessenger(eng::World& w, const ConversationCatalogue& content) {
    ensureSceneServices(w);
    installCharacters(w, content.characters);
    auto& root = w.createObject(kMessengerRoot);
    // The root is switched off before anything is put under it; UIMessenger::Init switches it on
    // once a conversation is known to open.
    root.setActive(false);
    // MessageConfigs must share the root with UIMessenger, because the start callback looks both
    // up on that one object.
    content.fill(root.addComponent<MessageConfigs>());
    auto& m = root.addComponent<UIMessenger>();

    auto& canvasObject = w.createObject("Messenger Canvas", &root);
    canvasObject.addComponent<eng::Canvas>().sortingOrder = kCanvasOrder;
    auto& screen = build::stretched(canvasObject, "Screen").gameObject();
    build::panel(*screen.getComponent<eng::RectTransform>(), kWallpaper, 0);
    buildThread(screen, m);
    buildHeader(screen, m);
    buildReplies(screen, m);
    buildObjective(screen, m);
    return m;
}

// The first callback builds the screen and returns its root; the second receives that root at each
// start, picks a conversation by the counter and hands on the result to be reported.
void registerMessenger(eng::World& world) {
    registerLevelKind<ConversationCatalogue>(
        world, TypeLevel::Messenger, ConversationCatalogue::kIndexFile,
        [](eng::World& w, const ConversationCatalogue& c) { return &buildMessenger(w, c).gameObject(); },
        [](GameObject& root, const LevelStart& s) {
            auto* configs = root.getComponent<MessageConfigs>();
            const DialogueContainer* conversation = configs ? configs->Get(s.counter) : nullptr;
            // When no conversation is found, Init is not called and nothing begins to play.
            if (conversation) root.getComponent<UIMessenger>()->Init(*conversation, s.result);
        });
}

}  // namespace game
