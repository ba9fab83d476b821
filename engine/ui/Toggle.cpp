/*
 * Keeps an on/off state, mirrors it in two optional objects and tells listeners and the group
 * about changes. Clicks and the group both go through setIsOn; the group only ever sends it false,
 * which does not notify the group again, so the calls between them end there.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

void Toggle::setIsOn(bool on, bool notify) {
    if (isOn_ == on) {
        // Refreshed even without a change, since the graphic handles are public and may have been
        // assigned since.
        showState();
        return;
    }
    isOn_ = on;
    showState();
    // The others are switched off before this toggle's handlers run. They notify their own
    // listeners even when `notify` is false here.
    if (on)
        if (ToggleGroup* g = group()) g->notifyOn(*this);
    if (!notify) return;
    // Iterates over a copy so that a handler may add or clear listeners while it runs.
    auto snapshot = handlers_;
    for (auto& h : snapshot)
        if (h) h(isOn_);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group()) old->remove(*this);
    group_ = g ? g->handle<ToggleGroup>() : Handle<ToggleGroup>{};
    if (g) {
        g->add(*this);
        if (isOn_) g->notifyOn(*this);
    }
}

ToggleGroup* Toggle::group() const { return group_.get(); }

int Toggle::addListener(Handler h) {
    handlers_.push_back(std::move(h));
    return int(handlers_.size());
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!interactable() || !isActiveAndEnabled()) return;
    ToggleGroup* g = group();
    if (isOn_ && g && !g->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showState();
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = group()) g->remove(*this);
}

void Toggle::showState() {
    if (GameObject* on = graphicOn.get()) on->setActive(isOn_);
    if (GameObject* off = graphicOff.get()) off->setActive(!isOn_);
}

void ToggleGroup::add(Toggle& t) {
    if (std::none_of(members_.begin(), members_.end(), [&](auto& h) { return h.get() == &t; }))
        members_.push_back(t.handle<Toggle>());
}

void ToggleGroup::remove(Toggle& t) {
    // Also sweeps out handles that no longer resolve to a toggle.
    std::erase_if(members_, [&](auto& h) { return !h || h.get() == &t; });
}

void ToggleGroup::notifyOn(Toggle& t) {
    for (auto& h : members_)
        if (Toggle* m = h.get(); m && m != &t && m->isOn()) m->setIsOn(false);
}

bool ToggleGroup::anyOn() const { return activeToggle() != nullptr; }

Toggle* ToggleGroup::activeToggle() const {
    for (auto& h : members_)
        if (Toggle* m = h.get(); m && m->isOn()) return m;
    return nullptr;
}

}  // namespace eng
