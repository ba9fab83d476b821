#include "game/services/FirebaseManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/services/RemoteConfigControl.h"

namespace game {

eng::Routine FirebaseManager::I_CheckDependencies() {
    while (!isInitialized && _timeInit < kMostChecks) {
        _timeInit += 1;
        try {
            startCheck();
        } catch (...) {
            // A check that cannot even start is retried like one that failed.
        }
        co_await eng::WaitRealSeconds{1.0};
    }
}

void FirebaseManager::startCheck() {
    auto* sdk = eng::sdk::SdkServices::of(world());
    if (!sdk) return;
    sdk->platformServices().checkAndFixDependencies([self = handle<FirebaseManager>()](eng::sdk::DependencyStatus s) {
        if (self) self->OnDependencyChecked(s);
    });
}

void FirebaseManager::OnDependencyChecked(eng::sdk::DependencyStatus status) {
    if (status != eng::sdk::DependencyStatus::Available) {
        eng::log::error("Firebase: could not resolve all dependencies: " + std::string(eng::sdk::toString(status)));
        return;
    }
    eng::log::info("Firebase: dependencies available, analytics and remote configuration ready");
    isInitialized = true;
    // The platform's default app instance needs no touch here: the stand-ins have none.
    if (auto* remote = RemoteConfigControl::Instance()) remote->Init();
    else startRoutine(I_InitRemoteConfigWhenThere());
}

eng::Routine FirebaseManager::I_InitRemoteConfigWhenThere() {
    // The services come up before the first scene; the remote configuration lives in a
    // scene that may not have loaded yet when a quick check answers.
    while (!RemoteConfigControl::Instance()) co_await eng::NextFrame{};
    RemoteConfigControl::Instance()->Init();
}

}  // namespace game
