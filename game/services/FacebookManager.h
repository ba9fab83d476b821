// Starts the social platform's SDK and reports each activation of the app to it. While
// the SDK's own screens cover the game, the game clock stands still.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FacebookManager : public eng::Component {
public:
    // The SDK's initialisation callback and its hide-the-game callback.
    void InitCallback();
    void OnHideGame(bool isGameShown);

protected:
    void onCreated() override;
};

}  // namespace game
