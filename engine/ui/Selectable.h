// Base of the pressable widgets (buttons, toggles): an interactable switch and a pressed
// look while the pointer holds it: a colour tint of the target graphic (multiplied in, so
// the graphic's own colour stays the game's) or a scale of the element.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Graphic;

enum class Transition { None, ColorTint, Scale };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    Transition transition = Transition::ColorTint;
    Handle<Graphic> targetGraphic;  // empty: the graphic on the same object
    Color normalColor = Color::white();
    Color pressedColor = Color::rgb(0xC8C8C8);
    Color disabledColor = Color::rgb(0xC8C8C8, 0.5f);
    float pressedScale = 0.94f;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool isPressed() const { return pressed_ && inside_; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;

protected:
    void onEnable() override { applyLook(); }
    void onDisable() override;
    Graphic* graphic() const;
    void applyLook();

private:
    bool interactable_ = true;
    bool pressed_ = false, inside_ = false;
    bool scaled_ = false;
    Vec3 restScale_{1, 1, 1};
};

}  // namespace eng
