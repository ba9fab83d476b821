// The social platform's SDK as the game uses it: initialise it (with a callback when that
// has finished and one for when its own screens cover or uncover the game), ask whether it
// is initialised, and report each activation of the app.
#pragma once

#include <functional>

namespace eng::sdk {

class SocialPlatform {
public:
    virtual ~SocialPlatform() = default;
    virtual bool isInitialized() const = 0;
    // `onInit` runs once initialisation has finished, whether or not it succeeded;
    // `onHideGame(isGameShown)` runs false when the SDK's screens cover the game and true
    // when they leave it.
    virtual void initialize(std::function<void()> onInit, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void activateApp() = 0;
};

}  // namespace eng::sdk
