/*
 * Maps ad formats and ad view positions to fixed names and tells which formats take over the whole
 * screen; the functions keep no state.
 */
#include "engine/sdk/AdTypes.h"

namespace eng::sdk {

std::string_view toString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MRec: return "MREC";
        case AdFormat::AppOpen: return "APPOPEN";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

bool isFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

std::string_view toString(AdViewPosition position) {
    switch (position) {
        case AdViewPosition::TopCenter: return "top_center";
        case AdViewPosition::Centered: return "centered";
        case AdViewPosition::BottomCenter: return "bottom_center";
    }
    return "?";
}

}  // namespace eng::sdk
