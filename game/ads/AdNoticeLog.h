// The log-only notices of a direct-service advertisement (paid, impression, clicked,
// full-screen opened), written with the advertisement's name in front ("Interstitial ad",
// "Rewarded ad", "App open ad", "Banner view"). Paid values are in micro-units.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/sdk/MobileAds.h"

namespace game {

inline std::string paidText(const std::string& name, const eng::sdk::AdValue& v) {
    return name + " paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".";
}

template <class Events>
void logAdNotices(Events& ev, const std::string& name, std::vector<eng::Connection>& links) {
    links.push_back(ev.paid.add([name](const eng::sdk::AdValue& v) { eng::log::info(paidText(name, v)); }));
    links.push_back(ev.impression.add([name] { eng::log::info(name + " recorded an impression."); }));
    links.push_back(ev.clicked.add([name] { eng::log::info(name + " was clicked."); }));
    links.push_back(ev.opened.add([name] { eng::log::info(name + " full screen content opened."); }));
}

}  // namespace game
