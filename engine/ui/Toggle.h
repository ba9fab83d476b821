// An on/off switch: a click flips isOn and tells onValueChanged. Its optional graphic (a
// check mark, a knob) is shown only while on. In a group, turning one on turns the others
// off, and the one that is on cannot be clicked off unless the group allows it.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    using Handler = std::function<void(bool)>;

    Handle<GameObject> graphicOn;   // active only while on (optional)
    Handle<GameObject> graphicOff;  // active only while off (optional)

    bool isOn() const { return isOn_; }
    // Sets the state; handlers run when it changes and `notify` is true.
    void setIsOn(bool on, bool notify = true);
    void setGroup(ToggleGroup* group);
    ToggleGroup* group() const;

    int addListener(Handler h);
    void removeAllListeners() { handlers_.clear(); }

    void onPointerClick(PointerEventData& e) override;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void showState();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    std::vector<Handler> handlers_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void add(Toggle& t);
    void remove(Toggle& t);
    // Turns every other member off (after `t` turned on).
    void notifyOn(Toggle& t);
    bool anyOn() const;
    Toggle* activeToggle() const;

private:
    std::vector<Handle<Toggle>> members_;
};

}  // namespace eng
