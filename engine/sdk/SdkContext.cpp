/*
 * Reaches preferences, data paths and the wall clock through the world on each call, and redacts
 * log text before it is written.
 */
#include "engine/sdk/SdkContext.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace eng::sdk {

PreferenceStore& SdkContext::preferences() const { return world.platform().preferences(); }

// An empty data path gives an empty result, and pathFor() is not called.
std::string SdkContext::dataFile(const std::string& name) const {
    return world.platform().dataPath().empty() ? std::string() : world.platform().pathFor(name);
}

std::int64_t SdkContext::unixSeconds() const { return world.wallClock().unixSeconds(); }

void SdkContext::info(std::string_view text) const { log::info(deploy.redact(std::string(text))); }

void SdkContext::warn(std::string_view text) const { log::warn(deploy.redact(std::string(text))); }

bool SdkContext::roll(float p) {
    if (p <= 0) return false;
    if (p >= 1) return true;
    return random.chance(p);
}

}  // namespace eng::sdk
