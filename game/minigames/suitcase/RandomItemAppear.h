// Shows three of the suitcase's candidate items: when it is created it draws indices
// uniformly from the world's random generator until three distinct ones are chosen, then
// activates those items in the order drawn. With fewer than three candidates the draw could
// never end: it logs one error and shows them all.
#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace game {

class RandomItemAppear : public eng::Component {
public:
    static constexpr int kShown = 3;

    std::vector<eng::Handle<eng::GameObject>> items;  // designer-set, inactive
    std::vector<int> indexItemsAppear;
    int count = 0;

protected:
    void onCreated() override;
};

}  // namespace game
