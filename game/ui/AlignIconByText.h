// Keeps an icon just after the end of a one-line text: the icon's x is a start offset plus
// a fixed width per character.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/ui/Text.h"

namespace game::ui {

class AlignIconByText : public eng::Component {
public:
    eng::Handle<eng::Text> _tmp;
    eng::Handle<eng::GameObject> _icon;
    float _offsetStart = 0;
    float _spaceOneText = 0;  // UI units per character

    void SetText(const std::string& str);
    void Test() {
        if (_tmp) SetText(_tmp->text());
    }
};

}  // namespace game::ui
