// Shows one of several designer-made variants: when it starts it activates one element of
// `sets`, drawn uniformly from the world's random generator. The others stay as they are
// (inactive in the scene).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/core/Fwd.h"

namespace game {

class RandomSet : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> sets;  // designer-set

protected:
    void start() override;
};

}  // namespace game
