// Lays out the correct-direction game when it starts: draws one left and one right icon
// template, deals eight cards of those two at the stack point (the first on top at full
// size) and shows a small copy of each template, its collider off, above its arrow.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "game/minigames/correctdirection/IconTemplate.h"

namespace game {

class SpawnManager : public eng::Component {
public:
    static constexpr eng::Vec3 kStack{0, -1.6f, 0};
    static constexpr int kCards = 8;
    static constexpr float kTopScale = 0.3f;
    static constexpr float kTopRadius = 2.2f;
    static constexpr float kHintScale = 0.2f;
    static constexpr int kHintOrder = 20;  // above the stack

    // Designer-set.
    std::vector<IconTemplate> icons;
    eng::Handle<eng::GameObject> leftArrow, rightArrow;

    std::vector<IconTemplate> iconsList;  // the pair chosen, in the order drawn
    int count = kCards;                   // sorting order of the next card dealt
    int countCheckLeftIcon = 0, countCheckRightIcon = 0;

    const std::vector<eng::Handle<eng::GameObject>>& Cards() const { return cards_; }
    const std::vector<eng::Handle<eng::GameObject>>& Hints() const { return hints_; }

protected:
    void start() override;

private:
    void ChoosePair();
    void Deal();
    void PlaceHints();

    std::vector<eng::Handle<eng::GameObject>> cards_, hints_;
};

}  // namespace game
