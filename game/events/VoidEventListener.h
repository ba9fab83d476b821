// Forwards a void channel to designer-wired responses while the component is enabled.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/VoidEventChannelSO.h"

namespace game {

class VoidEventListener : public eng::Component {
public:
    VoidEventChannelSO* _channel = nullptr;  // designer-set; may be empty
    std::vector<std::function<void()>> OnEventRaised;  // the responses, run in order

    void Respond() {
        for (auto& r : OnEventRaised)
            if (r) r();
    }

protected:
    void onEnable() override {
        if (_channel) connection_ = _channel->OnEventRaised.add([this] { Respond(); });
    }
    void onDisable() override { connection_.disconnect(); }

private:
    eng::Multicast<>::Connection connection_;
};

}  // namespace game
