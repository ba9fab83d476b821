// The coin counter. It shows COIN when it starts and, at every change of COIN, pulses the
// coin icon, counts from the total it showed to the new one over one second and, for a
// gain, activates the gain effect. A board disabled during a change keeps its old total
// until the next change after it is enabled again.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/ui/Text.h"
#include "engine/base/Multicast.h"

namespace game::ui {

class UIMoneyBoard : public eng::Component {
public:
    eng::Handle<eng::Text> _tmp;
    eng::Handle<eng::GameObject> _coinObject;  // the icon that pulses
    eng::Handle<eng::GameObject> _effect;      // activated on a gain, never deactivated here

    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseSeconds = 0.15f;

    void OnUpdateCoin() { UpdateText(true); }
    void UpdateText(bool isAnim);
    std::int32_t oldCoin() const { return _oldCoin; }

protected:
    void onEnable() override;
    void onDisable() override { onChange_.disconnect(); }
    void start() override { UpdateText(false); }

private:
    void pulse();
    std::int32_t _oldCoin = 0;
    eng::Multicast<>::Connection onChange_;
};

}  // namespace game::ui
