// The memorize puzzle (TypeLevel::Memorize): three icons (four from the kind's fourth win
// on) stand in their home slots for a 3-2-1-0 countdown, then scatter to the lower slots in
// random order over 1 s; the player drags each back, and each locks into the first free
// home slot it comes near. Once all are locked the level is won if every icon is home,
// lost otherwise.
//
// Phases: opening (one frame) -> memorize (4 s) -> scatter (1 s) -> placing -> result.
// Input is taken only while placing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Fwd.h"
#include "game/flow/LevelKind.h"

namespace eng {
class Transform;
}

namespace game::puzzles {

class UIAppMemorize;
class UISlotUpMemorize;

class UIMemorize : public eng::Component {
public:
    static constexpr const char* kTitleMemorize = "<size=80>MEMORIZE";
    static constexpr const char* kTitlePlace = "PUT IN THE CORRECT SPOT";
    static constexpr int kCountFrom = 3;  // shown 3, 2, 1, 0, a second each

    // Designer-set; the pieces and slots are children of this widget, so they live as long.
    std::vector<eng::Sprite> _appIcons;               // the pool, at least 4
    std::vector<UIAppMemorize*> _uiApps;              // 4 pieces
    std::vector<UISlotUpMemorize*> _slotUps;          // 4 home slots, in the order of _uiApps
    std::vector<eng::Transform*> _slotDowns;          // 4 scatter slots
    eng::Text* _tmpTittle = nullptr;
    eng::Text* _tmpCountDown = nullptr;

    // level: the memorize kind's counter; the result is reported through `result`.
    void Init(int level, LevelResult result = {});
    void CheckDragDone(UIAppMemorize& app);
    void CheckWinLose();
    bool IsDragDoneAll() const;
    int Count() const { return _count; }

private:
    eng::Routine IE_CoutDown();

    int _count = 0;
    bool _ended = false;  // the result has been reported
    LevelResult _result;
};

}  // namespace game::puzzles
