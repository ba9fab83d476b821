// The local stand-in of the social platform's SDK. Initialisation answers after a delay
// (or reports failure, by the settings); activations are written to the log and to
// "social.jsonl" in the data folder. With coverAfterSeconds set, its screens cover the game
// that long after initialisation and leave it coverSeconds later; cover() does the same at
// once, for tests.
#pragma once

#include "engine/sdk/EventJournal.h"
#include "engine/sdk/SocialPlatform.h"

namespace eng::sdk {

struct SdkContext;

class LocalSocialPlatform final : public SocialPlatform {
public:
    explicit LocalSocialPlatform(SdkContext& ctx);

    bool isInitialized() const override { return initialized_; }
    void initialize(std::function<void()> onInit, std::function<void(bool isGameShown)> onHideGame) override;
    void activateApp() override;

    // Its screens cover (true) or uncover (false) the game now.
    void cover(bool covered);
    int activations() const { return activations_; }

private:
    SdkContext& ctx_;
    EventJournal journal_;
    std::function<void(bool)> onHideGame_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace eng::sdk
