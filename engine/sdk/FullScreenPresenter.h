// Puts a full-screen advertisement on the overlay for either ads service and turns what
// happens there into that service's notices, delivered through the scheduler: opened (or
// failed, when the display-failure roll says so or another one is on screen), rewarded
// when the countdown of a rewarded one reaches 0, closed when it is closed. The reward and
// the close are reported twice when the duplicate settings ask for it.
#pragma once

#include <functional>

#include "engine/sdk/AdTypes.h"
#include "engine/sdk/SdkSettings.h"

namespace eng::sdk {

struct SdkContext;

struct PresentCallbacks {
    std::function<void()> opened;
    std::function<void(const AdError&)> failed;
    std::function<void()> rewarded;  // rewarded formats only
    std::function<void()> closed;
};

void presentFullScreen(SdkContext& ctx, AdFormat format, const FormatSettings& settings, PresentCallbacks cb);

}  // namespace eng::sdk
