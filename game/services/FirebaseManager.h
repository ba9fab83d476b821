// Waits until the platform services behind analytics and remote configuration report
// their dependencies available, then starts the remote configuration. From its first
// frame it starts a dependency check once a second (real time, so a frozen game clock
// does not hold the checks back) until one has reported success, at most 60 checks. A
// check that answers after a later one has started still runs its completion, so slow
// checks that all succeed each start the remote configuration.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/sdk/PlatformServices.h"

namespace game {

class FirebaseManager : public eng::Component {
public:
    static FirebaseManager* Instance() { return eng::currentService<FirebaseManager>(); }
    static constexpr int kMostChecks = 60;

    bool isInitialized = false;
    float _timeInit = 0;  // dependency checks started

    // A check's answer.
    void OnDependencyChecked(eng::sdk::DependencyStatus status);

protected:
    void onCreated() override { world().services().provide<FirebaseManager>(*this); }
    void onDestroy() override { world().services().withdraw(this); }
    void start() override { startRoutine(I_CheckDependencies()); }

private:
    eng::Routine I_CheckDependencies();
    eng::Routine I_InitRemoteConfigWhenThere();
    void startCheck();
};

}  // namespace game
