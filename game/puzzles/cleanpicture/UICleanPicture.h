// The clean-picture puzzle (TypeLevel::CleanPicture): one of the designer's pictures,
// drawn at random, covered with dirt spots that a held finger wipes away. The last spot
// pulses the picture, plays the effect and wins; there is no way to lose.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "game/flow/LevelKind.h"

namespace game::puzzles {

class UIPic;

class UICleanPicture : public eng::Component {
public:
    static constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.25f;

    // Designer-set; children of this widget.
    std::vector<UIPic*> _uiPics;            // the candidates, all inactive at start
    eng::GameObject* _effect = nullptr;     // shown at the win

    void Init(LevelResult result = {});
    void CountClearDirty();

    UIPic* CurrentPicture() const { return _curPic; }
    int CountClear() const { return _countClear; }

private:
    UIPic* _curPic = nullptr;
    int _countClear = 0;
    LevelResult _result;
};

}  // namespace game::puzzles
