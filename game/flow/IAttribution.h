// The attribution service as the flow uses it: an in-app event by name with text values.
#pragma once

#include <map>
#include <string>

namespace game {

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace game
