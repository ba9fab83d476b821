// The remotely tunable advertising settings: the interstitial and app-open pacing and the
// app-open and native ad unit identifiers. Starts from the values stored at the previous
// run (or built-in defaults), registers them as the remote service's defaults, fetches
// once per run, applies and stores the result. Readers read the fields of Instance() at
// the moment of use, so a fetch that lands mid-run changes the pacing from then on.
//
// Keys: each field has a remote key and a preference key; they differ only for the loop
// period (remote "ads_inters_loop", stored "inter_ad_loop_time").
#pragma once

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/sdk/RemoteConfig.h"

namespace eng::sdk {
class SdkServices;
}

namespace game {

class RemoteConfigControl : public eng::Component {
public:
    static RemoteConfigControl* Instance() { return eng::currentService<RemoteConfigControl>(); }

    std::function<void()> OnFetchDone;  // run at the end of every fetch completion

    bool open_ad_on_off = true;           // app-open advertisements enabled
    int inter_ad_capping_time = 30;       // seconds between interstitials
    int open_ad_capping_time = 30;        // seconds between app-open advertisements
    int inter_ad_loop_time = 30;          // period of the interstitial loop, seconds
    int open_ad_time_pause_to_show = 15;  // seconds away before an app-open ad on return
    std::string OPEN_AD_UNIT_ID;          // default: the deployment's app-open unit
    std::string NATIVE_AD_UNIT_ID;        // default: the deployment's native unit

    // Called once by the service bootstrap when the remote service is available.
    void Init();
    void FetchDataAsync();
    void FetchComplete(eng::sdk::TaskOutcome outcome);
    void RefrectProperties();
    void SaveData();
    void LoadData();

protected:
    void onCreated() override;
    void onDestroy() override;

private:
    eng::sdk::RemoteConfig* service() const;

};

}  // namespace game
