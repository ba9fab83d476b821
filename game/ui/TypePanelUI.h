// The panel kinds as designers list them. Nothing looks panels up by it: the registry is
// keyed by class.
#pragma once

#include <cstdint>

namespace game::ui {

enum class TypePanelUI : std::int32_t {
    PanelMain = 0,
    PanelGameOver = 1,
    PanelGameWin = 2,
    PanelInGame = 3,
    PanelPause = 4,
    PanelSetting = 5,
    PanelShop = 6,
    PanelTutorial = 7,
    PanelSession = 8,
};

}  // namespace game::ui
