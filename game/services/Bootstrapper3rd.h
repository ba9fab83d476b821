// Brings the outside services up before the first scene loads: copies the object template
// "Services" into the world and keeps the copy for the whole run (it survives every scene
// load). Which service components the template holds is its own business
// (ServicesTemplate.h). Without the template, one error line and nothing else.
#pragma once

#include "engine/core/Fwd.h"

namespace game {

class Bootstrapper3rd {
public:
    static constexpr const char* kTemplateName = "Services";
    // Run once at start-up, before the first scene is loaded. Returns the copy, or null.
    static eng::GameObject* Execute(eng::World& world);
};

}  // namespace game
