// Shows the privacy options button only while the consent service says privacy options
// must be offered, following every recomputation while enabled, and invokes the
// designers' "on" or "off" actions after each update.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "game/ads/ButtonPrivacyOption.h"
#include "engine/base/Multicast.h"

namespace game {

class ButtonPrivacyOptionChecker : public eng::Component {
public:
    eng::Handle<ButtonPrivacyOption> _buttonPrivacyOption;  // designer-set
    std::vector<std::function<void()>> _onButtonStatusOn;   // designer-set
    std::vector<std::function<void()>> _onButtonStatusOff;  // designer-set

    void UpdateStatusButton();

protected:
    void onCreated() override { UpdateStatusButton(); }
    void onEnable() override;
    void onDisable() override { subscription_.disconnect(); }

private:
    eng::Multicast<>::Connection subscription_;
};

}  // namespace game
