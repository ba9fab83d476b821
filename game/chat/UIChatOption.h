// One reply button of the messenger: shows a reply, coloured by its label ("Lie" red,
// else "Truth" green, else white; case-sensitive, "Lie" tested first), slides in and out
// with its UIMove and sends its reply to the messenger when pressed.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/chat/NodeLinkData.h"

namespace game {

namespace ui {
class UIMove;
}
class UIMessenger;

class UIChatOption : public eng::Component {
public:
    static constexpr eng::Color kLie{1, 0, 0, 1};
    static constexpr eng::Color kTruth{0, 1, 0, 1};
    static constexpr eng::Color kPlain{1, 1, 1, 1};

    eng::Image* _imgBG = nullptr;
    eng::Text* _tmpContent = nullptr;
    ui::UIMove* _uiMove = nullptr;
    NodeLinkData _node;
    eng::Handle<UIMessenger> _uiMessenger;  // set when the screen is built

    // The background colour of a reply labelled `label`.
    static eng::Color ColorOf(const std::string& label);

    void Init(const NodeLinkData& node);
    void Show();  // activates the button and slides it in
    void Hide();  // slides it out; it stays active
    void SubmitChat_OnClick();
};

}  // namespace game
