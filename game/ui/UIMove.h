// Slides an element between its hidden and shown anchored positions when its panel shows
// and hides: it jumps to the start and slides to the end, wherever it stood. Does nothing
// while its object is inactive.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIElementAnim.h"

namespace game::ui {

class UIMove : public UIElementAnim {
public:
    eng::Vec3 _hidePos{};
    eng::Vec3 _showPos{};
    eng::Ease _ease = eng::Ease::Linear;

    eng::Vec3 _HidePos() const { return _hidePos; }
    eng::Vec3 _ShowPos() const { return _showPos; }

    void Show() override { slide(_hidePos, _showPos, DurationShow()); }
    void Hide() override { slide(_showPos, _hidePos, DurationHide()); }

protected:
    void onCreated() override { m_curTrf = eng::Handle<eng::RectTransform>::from(gameObject().getComponent<eng::RectTransform>()); }

private:
    void slide(eng::Vec3 from, eng::Vec3 to, float seconds);
    eng::Handle<eng::RectTransform> m_curTrf;
};

}  // namespace game::ui
