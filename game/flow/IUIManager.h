// The result screens as the session shows them, through the UI manager, until the panels
// exist: show or hide a panel by kind, and let the rating panel decide whether to appear.
#pragma once

#include <cstdint>

namespace game {

enum class PanelKind : std::int32_t { GameWin, GameOver, Map, Rating };

class IUIManager {
public:
    virtual ~IUIManager() = default;
    virtual void Show(PanelKind panel) = 0;
    virtual void Hide(PanelKind panel) = 0;
    virtual void CheckShowRating() = 0;  // PanelRating.CheckShow()
};

}  // namespace game
