#include "game/ui/UIFade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace game::ui {

void UIFade::Show() {
    if (!gameObject().activeSelf() || !gameObject().activeInHierarchy()) return;
    // A kept tween dies when the element is disabled; it is made again then.
    if (!Tweener().isActive()) {
        m_curImg = eng::Handle<eng::Image>::from(gameObject().getComponent<eng::Image>());
        if (!m_curImg) return;
        Tweener() = eng::tween::color(*m_curImg, _showValue, DurationShow()).setEase(_ease).setAutoKill(false);
    }
    Tweener().changeValues(_hideValue, _showValue).play();
}

}  // namespace game::ui
