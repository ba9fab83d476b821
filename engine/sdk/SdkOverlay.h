// What the service stand-ins put on screen above the game, as plain state that a drawing
// layer (SdkOverlayLayer) reads and tests inspect: at most one full-screen advertisement
// or form at a time, and any number of ad views (banners, medium rectangles). Positions
// are view pixels, origin bottom left, y up, like Input.
//
// Input: while a full-screen advertisement or a form is open, blocksInput() is true and
// every press belongs to the overlay. Whoever routes input calls handlePress() with each
// new press first and keeps the press from the game when it returns true; SdkServices
// does this itself at its beginFrame unless told not to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/sdk/AdTypes.h"

namespace eng::sdk {

// A full-screen advertisement on screen.
struct FullScreenView {
    AdFormat format = AdFormat::Interstitial;
    std::string label = "Test ad";
    std::string network;
    double secondsLeft = 0;     // countdown to the end of the advertisement
    bool watchedToEnd = false;  // the countdown reached 0
    Rect closeButton;
};

// A consent or privacy options form on screen.
struct FormView {
    struct Button {
        std::string label;
        Rect rect;
    };
    std::string title, body;
    std::vector<Button> buttons;
};

// A banner or medium rectangle.
struct AdViewBox {
    int id = 0;
    AdFormat format = AdFormat::Banner;
    AdViewPosition position = AdViewPosition::BottomCenter;
    std::string label = "Test ad";
    Color background = Color::rgb(0x202020);
    bool visible = false;  // asked to be shown
    bool filled = false;   // has an advertisement to show
    Rect rect;
    bool onScreen() const { return visible && filled; }
};

class SdkOverlay {
public:
    static constexpr float kDpWidth = 360;  // the view is this many density-independent pixels wide

    struct FullScreenRequest {
        AdFormat format = AdFormat::Interstitial;
        std::string network;
        double seconds = 5;
        double autoCloseSeconds = -1;                    // closes by itself after this; < 0: never
        std::function<void()> onWatched;                 // the countdown reached 0
        std::function<void(bool watchedToEnd)> onClosed;  // the close button was pressed
    };
    struct FormRequest {
        std::string title, body;
        std::vector<std::string> buttons;
        std::function<void(int button)> onAnswer;
    };

    explicit SdkOverlay(Vec2 viewSize = {1080, 1920});

    void setViewSize(Vec2 px);
    Vec2 viewSize() const { return view_; }
    float density() const { return view_.x / kDpWidth; }

    // Full-screen advertisements and forms; false when one is already open.
    bool openFullScreen(FullScreenRequest request);
    bool openForm(FormRequest request);
    const std::optional<FullScreenView>& fullScreen() const { return fullScreen_; }
    const std::optional<FormView>& form() const { return form_; }
    void closeFullScreen();  // as a press on its close button
    void answerForm(int button);

    // Ad views.
    int addView(AdFormat format, AdViewPosition position, std::function<void()> onClick);
    void removeView(int id);
    void setViewVisible(int id, bool visible);
    void setViewFilled(int id, bool filled);
    void setViewPosition(int id, AdViewPosition position);
    void setViewBackground(int id, Color c);
    void setViewWidth(int id, float px);  // <= 0: the full width
    const AdViewBox* view(int id) const;
    const std::vector<AdViewBox>& views() const { return views_; }

    bool blocksInput() const { return fullScreen_.has_value() || form_.has_value(); }
    // True when the press belongs to the overlay (always while blocksInput()).
    bool handlePress(Vec2 viewPixel);
    // Runs the countdown; `realSeconds` since the previous call.
    void advance(double realSeconds);

private:
    struct ViewCallbacks {
        int id;
        std::function<void()> onClick;
        float width;
    };
    Rect viewRect(AdFormat format, AdViewPosition position, float width) const;
    Rect closeRect() const;
    void layoutForm();
    AdViewBox* findView(int id);

    Vec2 view_;
    std::optional<FullScreenView> fullScreen_;
    FullScreenRequest fullScreenRequest_;
    double fullScreenAge_ = 0;
    std::optional<FormView> form_;
    std::function<void(int)> onAnswer_;
    std::vector<AdViewBox> views_;
    std::vector<ViewCallbacks> viewCallbacks_;
    int nextViewId_ = 1;
};

}  // namespace eng::sdk
