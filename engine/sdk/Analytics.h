// The analytics service as the game uses it: log an event by name, with parameters that
// are text, whole numbers or floating-point numbers (kept in the order given), and set a
// user property. A real service can throw; callers guard their calls.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace eng::sdk {

struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace eng::sdk
