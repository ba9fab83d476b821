// The platform services behind analytics and remote configuration: before either is used,
// a dependency check tells whether they are available. The answer comes later on the main
// thread; a check may report unavailable and succeed when tried again.
#pragma once

#include <functional>
#include <string_view>

namespace eng::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view toString(DependencyStatus s);  // the enumerator's name, e.g. "UnavailableOther"

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace eng::sdk
