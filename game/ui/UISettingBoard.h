// The settings drop-down: a tap on the settings button opens or closes the area by
// animating its mask's bottom padding over 0.1 s (its height: closed, 0: open). The area
// starts closed; the first tap opens it.
#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectMask2D.h"

namespace game {

class UISettingBoard : public eng::Component {
public:
    static constexpr float kSlideSeconds = 0.1f;

    void Setting_OnClick();
    bool isShow() const { return _isShow; }

protected:
    void onCreated() override;

private:
    eng::Handle<eng::RectMask2D> _rectMask2D;  // the area's own, taken when created
    float _height = 0;                         // the area's own, taken when created
    bool _isShow = false;
    eng::Tween slide_;
};

// A settings pop-up's button: shows or hides the pop-up (its own object).
class SettingBoard : public eng::Component {
public:
    void Setting_OnClick();
};

}  // namespace game
