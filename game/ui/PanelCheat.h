// A testers' aid: two number fields that jump to any level. OK sets the current level
// kind's content counter and LEVEL (text that is not a whole decimal number counts as 0),
// then reloads the gameplay scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/ui/InputField.h"

namespace game::ui {

// "12" -> 12; "", "abc", "12a" -> 0.
int parseIntOrZero(const std::string& text);

class PanelCheat : public eng::Component {
public:
    eng::Handle<eng::GameObject> _content;
    eng::Handle<eng::InputField> _inputField;   // LEVEL to jump to (0-based)
    eng::Handle<eng::InputField> _inputField2;  // content counter of the current kind

    void ShowHide_OnClick() {
        if (_content) _content->setActive(!_content->activeSelf());
    }
    void OK_OnClick();
};

}  // namespace game::ui
