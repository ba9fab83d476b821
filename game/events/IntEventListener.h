// Forwards an int channel to designer-wired responses taking the value, while enabled.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/IntEventChannelSO.h"

namespace game {

class IntEventListener : public eng::Component {
public:
    IntEventChannelSO* _channel = nullptr;  // designer-set; may be empty
    std::vector<std::function<void(std::int32_t)>> OnEventRaised;  // the responses, in order

    void Respond(std::int32_t value) {
        for (auto& r : OnEventRaised)
            if (r) r(value);
    }

protected:
    void onEnable() override {
        if (_channel) connection_ = _channel->OnEventRaised.add([this](std::int32_t v) { Respond(v); });
    }
    void onDisable() override { connection_.disconnect(); }

private:
    eng::Multicast<std::int32_t>::Connection connection_;
};

}  // namespace game
