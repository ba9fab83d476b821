// The result screens as the session asks for them (the UI manager serves them in the game,
// stand-ins and fakes elsewhere): show or hide a panel by kind, and let the rating panel
// decide whether to appear. The session knows no panel class.
#pragma once

#include <cstdint>

namespace game {

enum class PanelKind : std::int32_t { GameWin, GameOver, Map, Rating };

class IResultScreens {
public:
    virtual ~IResultScreens() = default;
    virtual void Show(PanelKind panel) = 0;
    virtual void Hide(PanelKind panel) = 0;
    virtual void CheckShowRating() = 0;  // PanelRating.CheckShow()
};

}  // namespace game
