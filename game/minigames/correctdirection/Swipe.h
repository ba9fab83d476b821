// The input and motion of the correct-direction game, each frame in this order:
//  1. a press vibrates lightly and takes the top card under the pointer (and the one below);
//  2. while held, the card follows the pointer sideways on the stack line;
//  3. at the release the card is sent back (|x| < 1) or thrown to its side; a cancelled
//     press (a system screen covered the game under the finger) sends it back;
//  4. the card moves back or away at speedSwipe;
//  5. a card past +-3.5 is judged: its own side scores, the other loses; between +-1.5 and
//     +-3.5 the arrow it heads for turns green (own side) or red (wrong side);
//  6. the card below grows as the top card moves away.
// Four correct cards win.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "game/flow/LevelKind.h"

#include <vector>
#include "engine/core/Fwd.h"
#include "engine/physics2d/Fwd.h"

namespace game {

class Swipe : public eng::Component {
public:
    static constexpr float kStackY = -1.6f;
    static constexpr float kReturnBound = 1.0f;  // released within: back to the stack
    static constexpr float kNeutralBound = 1.5f;
    static constexpr float kJudgeBound = 3.5f;
    static constexpr float kAwayX = 10.0f;
    static constexpr float kRevealStart = 1.49f;
    static constexpr int kWinCount = 4;
    static constexpr eng::Color kGreen{0, 1, 0, 1};
    static constexpr eng::Color kRed{1, 0, 0, 1};

    // Designer-set.
    eng::Handle<eng::GameObject> leftArrow, rightArrow;
    LevelResult result;  // set when the level starts: where the win or loss goes
    float maxDistance = 2.0f;  // must be above 0
    float maxScale = 0.3f;
    float minScale = 0.03f;
    float speedSwipe = 12.0f;

    eng::Handle<eng::GameObject> draggedObject, draggedObject2;
    eng::Vec3 offset;
    int countCheckWin = 0;
    bool comeBack = false;

    void changeColor(eng::GameObject* gm, eng::Color color);
    void CheckScore();

protected:
    void start() override { comeBack = true; }
    void update() override;

private:
    bool held_ = false;  // the pointer was held last frame
    void Press(eng::Vec3 p);
    void DragObject(eng::Vec3 p);
    void Move();
    void checkColorArrow();
    void Judge(eng::GameObject& card, bool correct, bool toRight);
    void ScaleDraggObjec2();
    eng::Vec3 pointerWorld() const;

    std::vector<eng::Collider2D*> hits_;
};

}  // namespace game
