// Fades an element's image from its hidden to its shown colour when its panel shows. The
// tween is made once and replayed; hiding leaves the shown colour as it is.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/ui/UIElementAnim.h"

namespace game::ui {

class UIFade : public UIElementAnim {
public:
    eng::Color _hideValue{0, 0, 0, 0};
    eng::Color _showValue{0, 0, 0, 0};
    eng::Ease _ease = eng::Ease::Linear;

    void Show() override;
    void Hide() override {}

protected:
    void onCreated() override { m_curImg = eng::Handle<eng::Image>::from(gameObject().getComponent<eng::Image>()); }

private:
    eng::Handle<eng::Image> m_curImg;
};

}  // namespace game::ui
