// The panel on screen while a level is played: the reload and skip buttons every level
// offers, and the container of the in-panel levels (the chat screen and the puzzles),
// which level dispatch reaches through Widget<T>().
#pragma once

#include "engine/core/GameObject.h"
#include "game/ui/PanelBase.h"

namespace game::ui {

class PanelInGame : public PanelBase {
    GAME_PANEL(PanelInGame)

public:
    // The first widget of type W on the panel or below it, inactive ones included; null
    // when the scene has none.
    template <class W>
    W* Widget() const {
        return gameObject().getComponentInChildren<W>(true);
    }

    void Reload_OnClick();  // the same level again
    void Skip_OnClick();    // the level counts as won
};

}  // namespace game::ui
