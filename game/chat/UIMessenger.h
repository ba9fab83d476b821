// The messenger screen of a chat level: plays one conversation as a phone chat.
//   t = 0    the objective pop-up opens (IE_ShowTarget)
//   t = 1 s  the first contact line arrives (no typing indicator) and the replies slide in
//   t = 2 s  the pop-up closes
// Each contact line is a left bubble, each reply sent a right bubble; after a reply the
// typing indicator shows for 1 s, then the next line comes. A line marked "(Win)" or
// "(Lost)" ends the level through the LevelResult given to Init, and stays on screen.
//
// Layout, in canvas units inside _chatPanel (its top is y = 0): the next bubble goes at
// _curPosChat (y from -100 down); a bubble of n lines moves it down by
// _spacePerChat + _spacePerLineChat x n; the panel is _curPosChat.y + 50 tall and scrolls
// up by |_curPosChat.y| - _scrollThreshold (1300) once that is positive. The screen sets
// the threshold to the thread's visible height, less room for the typing indicator.
#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Fwd.h"
#include "game/chat/DialogueContainer.h"
#include "game/chat/TypeMessage.h"
#include "game/flow/LevelKind.h"

namespace game {

class UIChatMessage;
class UIChatOption;

class UIMessenger : public eng::Component {
public:
    static constexpr float kFirstLineDelay = 1.0f;  // seconds after Init
    static constexpr float kObjectiveSeconds = 2.0f;
    static constexpr float kTypingSeconds = 1.0f;
    static constexpr float kPanelMargin = 50;

    UIChatMessage* _uiChatLeft = nullptr;    // inactive template of a contact bubble
    UIChatMessage* _uiChatRight = nullptr;   // inactive template of a player bubble
    eng::RectTransform* _chatPanel = nullptr;
    eng::GameObject* _typingGo = nullptr;
    std::vector<UIChatOption*> _uIChatOptions;  // in screen order; their number caps the replies
    eng::GameObject* _targetPopUp = nullptr;
    eng::Text* _tmpTarget = nullptr;
    eng::Image* _imgAvatarReceiver = nullptr;
    eng::Text* _tmpNameReceiver = nullptr;
    float _spacePerChat = 200;
    float _spacePerLineChat = 25;
    eng::Vec3 _curPosChat{0, -100, 0};
    float _scrollThreshold = 1300;  // the thread scrolls once the next position is deeper
    float _typingX = 136;           // where the typing indicator's left edge sits in the row

    DialogueContainer _dialogueContainer;
    NodeLinkData _currentNodeLink;
    DialogueNodeData _currentDialogueNode;
    eng::Sprite _receiverAvatar, _myAvatar;

    // Starts `conversation`; the level's end is reported to `result`. A conversation that
    // cannot open (no start link, a missing property) logs one error and does nothing.
    void Init(const DialogueContainer& conversation, LevelResult result = {});
    void CreateMyMessage(const NodeLinkData& node);
    void NewChat();
    TypeMessage CreateReceiverMessage();
    void CreateOptionChat();
    void CalculatorNewChatPos(int numLine);

    // True while reply buttons are offered and none has been pressed.
    bool awaitingReply() const { return awaitingReply_; }
    // The bubbles placed so far, oldest first (hidden empty ones included).
    const std::vector<eng::Handle<UIChatMessage>>& bubbles() const { return bubbles_; }

private:
    eng::Routine IE_ShowTarget();
    eng::Routine IE_NewChat();
    UIChatMessage& placeBubble(const UIChatMessage& templ);
    void feedback(bool sent);

    LevelResult result_;
    bool awaitingReply_ = false;
    std::vector<eng::Handle<UIChatMessage>> bubbles_;
};

}  // namespace game
