// The session's view of the panels (the IResultScreens service of game/flow) served by the
// UI manager of the gameplay scene: result panels by kind, and the rating panel's check.
#pragma once

#include "game/flow/IResultScreens.h"

namespace game::ui {

class UIManagerService final : public ::game::IResultScreens {
public:
    void Show(PanelKind panel) override;
    void Hide(PanelKind panel) override;
    void CheckShowRating() override;
};

}  // namespace game::ui
