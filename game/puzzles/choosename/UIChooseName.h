// The choose-name puzzle (TypeLevel::ChooseName): a character's picture above two name
// buttons, the right name and its wrong one in random order. Two right taps win (three
// from the kind's third level on), each turn a character not shown before; the first wrong
// tap loses. The next character appears in the same tap that answered the last one.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/chat/CharacterInfo.h"
#include "game/flow/LevelKind.h"

namespace game::puzzles {

class UIChooseName : public eng::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.25f;  // each way

    // Designer-set; children of this widget, so they live as long.
    eng::Image* _appIcon = nullptr;            // the current character's picture
    std::array<eng::Text*, 2> _tmpOptions{};   // button k's label; its parent is the button body
    eng::GameObject* _effRight = nullptr;      // switched on at each right answer

    int _idRight = 0;                          // the button that carries the right name
    int _idApp = 0;                            // the current turn
    std::vector<CharacterInfo> _characterInfos;  // one per turn, all different
    int _countWin = 0;                         // turns to win: 2 or 3

    // level: the choose-name kind's counter; the result is reported through `result`.
    void Init(int level, LevelResult result = {});
    // Shows the current turn, or wins once every turn is answered.
    void SetUpNewApp();
    // Name button `id` (0 or 1) was tapped.
    void ChooseName_OnClick(int id);

private:
    void pulse(int id);
    void playRight();

    bool _ended = false;  // the result has been reported; later taps only pulse
    LevelResult _result;
};

}  // namespace game::puzzles
