/*
 * Edits a string of digits while focused. Key presses and setText pass the same filter, and
 * changes refresh the shown text; typed edits also notify the change handlers.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace eng {

// With a limit of 9 the tenth digit is refused; a limit of zero or less means no limit.
bool InputField::accepts(char c) const {
    bool room = characterLimit <= 0 || int(text_.size()) < characterLimit;
    return room && c >= '0' && c <= '9';
}

// Unaccepted characters are dropped one by one, so "12a3" becomes "123".
void InputField::setText(std::string t) {
    text_.clear();
    for (char c : t)
        if (accepts(c)) text_.push_back(c);
    show();
}

void InputField::focus() {
    if (!interactable()) return;
    focused_ = true;
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the handlers run, so a handler that calls endEdit again returns at once.
    focused_ = false;
    notify(ended_);
}

void InputField::onPointerClick(PointerEventData&) { focus(); }

// Disabling drops the focus without running the end-edit handlers.
void InputField::onDisable() {
    Selectable::onDisable();
    focused_ = false;
}

void InputField::type(char c) {
    if (!accepts(c)) return;
    text_.push_back(c);
    show();
    notify(changed_);
}

void InputField::update() {
    if (!focused_) return;
    const Input& in = world().input();
    for (int d = 0; d <= 9; ++d)
        if (in.getKeyDown(Key(int(Key::Num0) + d))) type(char('0' + d));
    if (in.getKeyDown(Key::Backspace) && !text_.empty()) {
        text_.pop_back();
        show();
        notify(changed_);
    }
    if (in.getKeyDown(Key::Return)) endEdit();
}

// After the pointer events of the frame: a press that landed elsewhere ends the edit.
void InputField::lateUpdate() {
    if (!focused_ || !world().input().getMouseButtonDown(0)) return;
    auto* es = world().system<EventSystem>();
    GameObject* pressed = es ? es->pointer().pointerPress.get() : nullptr;
    if (pressed != &gameObject()) endEdit();
}

void InputField::show() {
    if (Text* t = textComponent.get()) t->setText(text_);
    if (Text* p = placeholder.get()) p->gameObject().setActive(text_.empty());
}

void InputField::notify(std::vector<Handler>& hs) {
    // Iterates over a copy, because a handler that registers another could reallocate the original
    // vector.
    auto snapshot = hs;
    for (auto& h : snapshot)
        if (h) h(text_);
}

}  // namespace eng
