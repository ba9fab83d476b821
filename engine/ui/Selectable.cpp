/*
 * Tracks whether a press is held and whether the pointer is inside, and shows the result as a tint
 * or a scale. The event handlers only update these flags; applyLook then derives the look from
 * them.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    // Forgets a press in progress, so switching interaction back on does not revive the pressed
    // look.
    if (!on) pressed_ = false;
    applyLook();
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    inside_ = true;
    applyLook();
}

void Selectable::onPointerUp(PointerEventData&) {
    pressed_ = false;
    applyLook();
}

void Selectable::onPointerEnter(PointerEventData&) {
    inside_ = true;
    applyLook();
}

void Selectable::onPointerExit(PointerEventData&) {
    // pressed_ stays set, so sliding back in before the release shows the pressed look again.
    inside_ = false;
    applyLook();
}

void Selectable::onDisable() {
    pressed_ = inside_ = false;
    applyLook();
}

void Selectable::applyLook() {
    bool down = isPressed() && isActiveAndEnabled();
    if (Graphic* g = graphic()) {
        Color tint = Color::white();
        if (transition == Transition::ColorTint)
            tint = !interactable_ ? disabledColor : down ? pressedColor : normalColor;
        else if (!interactable_)
            tint = disabledColor;
        g->setTint(tint);
    }
    if (transition != Transition::Scale) return;
    // scaled_ keeps a repeated call from taking the shrunken scale as the rest scale, which would
    // go from 0.94 to 0.8836 and never return to 1.
    if (down && !scaled_) {
        restScale_ = transform().localScale();
        transform().setLocalScale(restScale_ * pressedScale);
        scaled_ = true;
    } else if (!down && scaled_) {
        transform().setLocalScale(restScale_);
        scaled_ = false;
    }
}

}  // namespace eng
