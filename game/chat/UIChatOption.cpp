/*
 * Each button keeps a copy of the link it offers, so a press can send that reply back to the
 * messenger without looking it up again.
 */
#include "game/chat/UIChatOption.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chat/UIMessenger.h"
#include "game/ui/UIMove.h"

namespace game {

eng::Color UIChatOption::ColorOf(const std::string& label) {
    // The label is searched as a whole, so "Truth or Lie" turns red.
    if (label.find("Lie") != std::string::npos) return kLie;
    if (label.find("Truth") != std::string::npos) return kTruth;
    return kPlain;
}

void UIChatOption::Init(const NodeLinkData& node) {
    _node = node;
    _tmpContent->setText(node.PortName);
    _imgBG->setColor(ColorOf(node.PortName));
}

void UIChatOption::Show() {
    gameObject().setActive(true);
    if (_uiMove) _uiMove->Show();
}

void UIChatOption::Hide() {
    if (_uiMove) _uiMove->Hide();
}

void UIChatOption::SubmitChat_OnClick() {
    if (auto* m = _uiMessenger.get()) m->CreateMyMessage(_node);
}

}  // namespace game
