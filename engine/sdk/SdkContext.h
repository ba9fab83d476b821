// What every local stand-in shares: the scheduler that delivers its answers, the overlay
// it draws into, the settings and deployment data, its own random generator, and the parts
// of the device it touches (preferences, data folder, wall clock). Owned by SdkServices.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Random.h"
#include "engine/sdk/DeployConfig.h"
#include "engine/sdk/SdkOverlay.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/core/Fwd.h"
#include "engine/platform/Fwd.h"

namespace eng::sdk {

struct SdkContext {
    World& world;
    SdkScheduler& scheduler;
    SdkOverlay& overlay;
    SdkSettings settings;
    DeployConfig deploy;
    std::string contentDir;
    Random random;

    PreferenceStore& preferences() const;
    std::string dataFile(const std::string& name) const;  // a path in the data folder; empty without one
    std::int64_t unixSeconds() const;
    // Logs at information level with every deployment value redacted.
    void info(std::string_view text) const;
    void warn(std::string_view text) const;
    // True with probability p (0 never draws, 1 always passes without drawing).
    bool roll(float p);
};

}  // namespace eng::sdk
