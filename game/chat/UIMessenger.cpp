/*
 * Plays a conversation graph as a loop of contact line, offered replies and chosen reply. Init
 * sets the start link as current; NewChat finds that link's target node, shows its line and then
 * either offers replies or reports the outcome. A press enters through CreateMyMessage, which
 * makes the chosen link current and lets IE_NewChat wait before calling NewChat again. Both sides
 * place bubbles at the shared _curPosChat, so each visible bubble must be followed by one
 * CalculatorNewChatPos call, or the next would cover it.
 */
#include "game/chat/UIMessenger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/HapticManager.h"
#include "game/audio/SoundManager.h"
#include "game/chat/AvatarConfig.h"
#include "game/chat/ConversationFile.h"
#include "game/chat/UIChatMessage.h"
#include "game/chat/UIChatOption.h"

namespace game {

namespace {

// A property that is absent or not a number selects avatar 0; without an AvatarConfig the sprite
// is empty.
eng::Sprite avatarFor(const DialogueContainer& c, const char* property) {
    auto* avatars = AvatarConfig::I();
    return avatars ? avatars->GetAvatar(c.intProperty(property).value_or(0)) : eng::Sprite{};
}

}  // namespace

void UIMessenger::Init(const DialogueContainer& conversation, LevelResult result) {
    // This test has to come first: taking the front link and dereferencing the name property
    // further down both rely on it.
    if (std::string why = conversationOpenError(conversation); !why.empty()) {
        eng::log::error(why + " (the chat cannot open)");
        return;
    }
    gameObject().setActive(true);
    // The graph is copied, so playing on does not depend on the caller keeping its conversation.
    _dialogueContainer = conversation;
    result_ = std::move(result);
    _curPosChat.y = -100;
    _currentNodeLink = _dialogueContainer.NodeLinks.front();
    _myAvatar = avatarFor(_dialogueContainer, DialogueContainer::kYourPhoto);
    _receiverAvatar = avatarFor(_dialogueContainer, DialogueContainer::kOtherPhoto);
    if (_imgAvatarReceiver) _imgAvatarReceiver->sprite = _receiverAvatar;
    if (_tmpNameReceiver) _tmpNameReceiver->setText(*_dialogueContainer.property(DialogueContainer::kName));
    invoke([this] { NewChat(); }, kFirstLineDelay);
    startRoutine(IE_ShowTarget());
}

eng::Routine UIMessenger::IE_ShowTarget() {
    if (_targetPopUp) _targetPopUp->setActive(true);
    if (_tmpTarget) _tmpTarget->setText(_dialogueContainer.property(DialogueContainer::kObjective).value_or(""));
    co_await eng::WaitSeconds{kObjectiveSeconds};
    if (_targetPopUp) _targetPopUp->setActive(false);
}

void UIMessenger::NewChat() {
    const DialogueNodeData* node = _dialogueContainer.node(_currentNodeLink.TargetNodeGUID);
    if (!node) {
        eng::log::error(_dialogueContainer.file + ": no node \"" + _currentNodeLink.TargetNodeGUID.substr(0, 40) +
                        "\" answers the reply; the conversation stops");
        return;
    }
    _currentDialogueNode = *node;
    // Only a line without an outcome offers replies. After a win or a loss awaitingReply_ is still
    // false, so late presses are ignored.
    switch (CreateReceiverMessage()) {
        case TypeMessage::None: CreateOptionChat(); break;
        case TypeMessage::Win: result_.win(); break;
        case TypeMessage::Lose: result_.lose(); break;
    }
}

UIChatMessage& UIMessenger::placeBubble(const UIChatMessage& templ) {
    UIChatMessage& bubble = templ.CopyUnder(_chatPanel->gameObject());
    bubble.gameObject().setActive(true);
    bubble.gameObject().getComponent<eng::RectTransform>()->setAnchoredPosition({_curPosChat.x, _curPosChat.y});
    bubbles_.push_back(eng::Handle<UIChatMessage>::from(&bubble));
    return bubble;
}

void UIMessenger::feedback(bool sent) {
    if (auto* h = HapticManager::I()) h->PlayHaptic(HapticPreset::LightImpact);
    if (auto* s = SoundManager::I()) s->PlaySFX(sent ? TypeSound::SFX_SendMessage : TypeSound::SFX_ReceiveMessage);
}

TypeMessage UIMessenger::CreateReceiverMessage() {
    UIChatMessage& bubble = placeBubble(*_uiChatLeft);
    TypeMessage result = bubble.Init(_receiverAvatar, _currentDialogueNode.DialogueText);
    // A line that is nothing but its marker, such as "(Win)", leaves no text: the bubble is
    // hidden, takes no space and makes no sound, yet its outcome still counts.
    if (bubble.IsNoMessage()) {
        bubble.Hide();
        return result;
    }
    CalculatorNewChatPos(bubble.GetNumLine());
    feedback(false);
    return result;
}

void UIMessenger::CreateOptionChat() {
    auto links = _dialogueContainer.linksFrom(_currentNodeLink.TargetNodeGUID, _uIChatOptions.size());
    for (std::size_t i = 0; i < _uIChatOptions.size(); ++i) {
        if (i < links.size()) {
            _uIChatOptions[i]->Show();
            _uIChatOptions[i]->Init(*links[i]);
        } else {
            // Hide leaves used buttons active after they slide out, so those without a link this
            // time are switched off here.
            _uIChatOptions[i]->gameObject().setActive(false);
        }
    }
    // A node with no replies leaves this false, and the conversation rests there without an
    // outcome.
    awaitingReply_ = !links.empty();
}

void UIMessenger::CreateMyMessage(const NodeLinkData& node) {
    // The buttons stay pressable while they slide out: only the first press is a reply.
    if (!awaitingReply_) return;
    awaitingReply_ = false;
    UIChatMessage& bubble = placeBubble(*_uiChatRight);
    bubble.Init(_myAvatar, node.PortName);  // replies never end the level
    feedback(true);
    for (UIChatOption* option : _uIChatOptions) option->Hide();
    CalculatorNewChatPos(bubble.GetNumLine());
    // NewChat follows this link's target once the typing pause ends, so it must be set before the
    // routine starts.
    _currentNodeLink = node;
    startRoutine(IE_NewChat());
}

eng::Routine UIMessenger::IE_NewChat() {
    if (_typingGo) {
        // Bubbles are placed from the panel's centre but the indicator from its left edge: with a
        // width of 1080, x is 0 - 540 + 136 = -404.
        if (auto* rt = _typingGo->getComponent<eng::RectTransform>())
            rt->setAnchoredPosition({_curPosChat.x - _chatPanel->sizeDelta().x / 2 + _typingX, _curPosChat.y});
        _typingGo->setActive(true);
    }
    co_await eng::WaitSeconds{kTypingSeconds};
    // The indicator occupies the next bubble's place, so it goes before NewChat fills it.
    if (_typingGo) _typingGo->setActive(false);
    NewChat();
}

void UIMessenger::CalculatorNewChatPos(int numLine) {
    // A one-line bubble moves the position by 200 + 25 = 225, so four of them take it from -100 to
    // -1000. With a threshold of 878 the panel then scrolls up by 122 and is 1050 tall.
    _curPosChat.y -= _spacePerChat + _spacePerLineChat * float(numLine);
    float depth = std::fabs(_curPosChat.y);
    _chatPanel->setAnchoredPosition({0, std::max(0.0f, depth - _scrollThreshold)});
    _chatPanel->setSizeDelta({_chatPanel->sizeDelta().x, depth + kPanelMargin});
}

}  // namespace game
