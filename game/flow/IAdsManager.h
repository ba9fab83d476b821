// What the flow and the scene loader ask of the advertising managers: the banner at each
// game-ready, and whether to show the app-open advertisement at the first load.
#pragma once

namespace game {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void LoadBanner() = 0;     // the direct mobile-ads manager's banner request
    virtual bool IsCanShowAOA() = 0;   // app-open advertisements enabled for this launch
    virtual void ShowAOA() = 0;
};

}  // namespace game
