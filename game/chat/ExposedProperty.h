// A named text value of a conversation ("Name", "yourPhoto", "otherPhoto", "Objective").
#pragma once

#include <string>

namespace game {

struct ExposedProperty {
    std::string PropertyName;
    std::string PropertyValue;
};

}  // namespace game
