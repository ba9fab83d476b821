/*
 * Keeps the full-screen advertisement, the form and the ad views as plain state, and turns time
 * and presses into changes of that state and into callbacks. An advertisement and a form exclude
 * each other through blocksInput(). Ad views live in two lists joined by id: views_ holds what is
 * drawn, viewCallbacks_ the click handler and the requested width. Sizes start in
 * density-independent pixels and are scaled by density(), so a new view size means a new layout.
 */
#include "engine/sdk/SdkOverlay.h"

#include <algorithm>

namespace eng::sdk {

namespace {
constexpr Vec2 kBannerDp{320, 50};
constexpr Vec2 kMRecDp{300, 250};
constexpr float kCloseDp = 36, kMarginDp = 12;
constexpr float kFormButtonDp = 48;
}  // namespace

SdkOverlay::SdkOverlay(Vec2 viewSize) : view_(viewSize) {}

// An empty or unchanged size is ignored. Ad views are laid out from their requested width, not
// their present rectangle, so a banner cut to a narrow view grows back in a wider one.
void SdkOverlay::setViewSize(Vec2 px) {
    if (px.x <= 0 || px.y <= 0 || px == view_) return;
    view_ = px;
    for (auto& v : views_) {
        auto it = std::find_if(viewCallbacks_.begin(), viewCallbacks_.end(),
                               [&](const ViewCallbacks& c) { return c.id == v.id; });
        v.rect = viewRect(v.format, v.position, it == viewCallbacks_.end() ? 0 : it->width);
    }
    if (fullScreen_) fullScreen_->closeButton = closeRect();
    if (form_) layoutForm();
}

// The top right corner, as y points up. On a 1080 x 1920 view density() is 3, so the size is 108,
// the margin 36 and the origin (936, 1776).
Rect SdkOverlay::closeRect() const {
    float size = kCloseDp * density(), margin = kMarginDp * density();
    return {view_.x - margin - size, view_.y - margin - size, size, size};
}

// A medium rectangle ignores `width`. A banner takes the width asked for, cut to the view, or the
// full width at 0 or below: at density 3 on a 1080 wide view that is 1080 x 150.
Rect SdkOverlay::viewRect(AdFormat format, AdViewPosition position, float width) const {
    Vec2 size = (format == AdFormat::MRec ? kMRecDp : kBannerDp) * density();
    if (format != AdFormat::MRec) size.x = width > 0 ? std::min(width, view_.x) : view_.x;
    float x = (view_.x - size.x) * 0.5f;
    switch (position) {
        case AdViewPosition::TopCenter: return {x, view_.y - size.y, size.x, size.y};
        case AdViewPosition::Centered: return {x, (view_.y - size.y) * 0.5f, size.x, size.y};
        case AdViewPosition::BottomCenter: return {x, 0, size.x, size.y};
    }
    return {x, 0, size.x, size.y};
}

bool SdkOverlay::openFullScreen(FullScreenRequest request) {
    if (blocksInput()) return false;
    FullScreenView v;
    v.format = request.format;
    v.network = request.network;
    v.secondsLeft = std::max(0.0, request.seconds);
    v.closeButton = closeRect();
    fullScreen_ = std::move(v);
    fullScreenRequest_ = std::move(request);
    fullScreenAge_ = 0;
    // A zero-length advertisement counts as watched at once: onWatched, and with autoCloseSeconds
    // 0 also onClosed, run before this call returns.
    if (fullScreen_->secondsLeft <= 0) advance(0);
    return true;
}

void SdkOverlay::closeFullScreen() {
    if (!fullScreen_) return;
    bool watched = fullScreen_->watchedToEnd;
    // The handler is taken out and the state cleared before the call, so the handler can open the
    // next advertisement or form; with the old one still open, blocksInput() would refuse it.
    auto onClosed = std::move(fullScreenRequest_.onClosed);
    fullScreen_.reset();
    fullScreenRequest_ = {};
    if (onClosed) onClosed(watched);
}

void SdkOverlay::advance(double realSeconds) {
    if (!fullScreen_) return;
    fullScreenAge_ += realSeconds;
    if (!fullScreen_->watchedToEnd) {
        fullScreen_->secondsLeft = std::max(0.0, fullScreen_->secondsLeft - realSeconds);
        // The tolerance absorbs rounding left by subtracting frame times; watchedToEnd then keeps
        // onWatched from running twice.
        if (fullScreen_->secondsLeft <= 1e-9) {
            fullScreen_->secondsLeft = 0;
            fullScreen_->watchedToEnd = true;
            if (fullScreenRequest_.onWatched) fullScreenRequest_.onWatched();
        }
    }
    double autoClose = fullScreenRequest_.autoCloseSeconds;
    // onWatched may have closed the advertisement, so fullScreen_ is tested again. The age runs
    // apart from the countdown: with 5 seconds and autoCloseSeconds 3, it closes at 3 and onClosed
    // gets false.
    if (fullScreen_ && autoClose >= 0 && fullScreenAge_ + 1e-9 >= autoClose) closeFullScreen();
}

bool SdkOverlay::openForm(FormRequest request) {
    if (blocksInput()) return false;
    FormView f;
    f.title = std::move(request.title);
    f.body = std::move(request.body);
    for (auto& label : request.buttons) f.buttons.push_back({std::move(label), {}});
    form_ = std::move(f);
    onAnswer_ = std::move(request.onAnswer);
    layoutForm();
    return true;
}

void SdkOverlay::layoutForm() {
    // Buttons stacked in the lower half, the first one lowest, so "consent" sits under the thumb.
    float d = density(), w = view_.x - 2 * 24 * d, h = kFormButtonDp * d;
    // At 1080 x 1920 the first button starts at y 384 and is 144 high; after a gap of 48 the
    // second starts at 576.
    float y = view_.y * 0.2f;
    for (auto& b : form_->buttons) {
        b.rect = {24 * d, y, w, h};
        y += h + 16 * d;
    }
}

void SdkOverlay::answerForm(int button) {
    if (!form_ || button < 0 || button >= int(form_->buttons.size())) return;
    auto onAnswer = std::move(onAnswer_);
    form_.reset();
    onAnswer_ = {};
    if (onAnswer) onAnswer(button);
}

int SdkOverlay::addView(AdFormat format, AdViewPosition position, std::function<void()> onClick) {
    AdViewBox v;
    v.id = nextViewId_++;
    v.format = format;
    v.position = position;
    v.rect = viewRect(format, position, 0);
    views_.push_back(v);
    viewCallbacks_.push_back({v.id, std::move(onClick), 0});
    return v.id;
}

void SdkOverlay::removeView(int id) {
    std::erase_if(views_, [id](const AdViewBox& v) { return v.id == id; });
    std::erase_if(viewCallbacks_, [id](const ViewCallbacks& c) { return c.id == id; });
}

AdViewBox* SdkOverlay::findView(int id) {
    auto it = std::find_if(views_.begin(), views_.end(), [id](const AdViewBox& v) { return v.id == id; });
    return it == views_.end() ? nullptr : &*it;
}

const AdViewBox* SdkOverlay::view(int id) const { return const_cast<SdkOverlay*>(this)->findView(id); }

void SdkOverlay::setViewVisible(int id, bool visible) {
    if (auto* v = findView(id)) v->visible = visible;
}

void SdkOverlay::setViewFilled(int id, bool filled) {
    if (auto* v = findView(id)) v->filled = filled;
}

void SdkOverlay::setViewPosition(int id, AdViewPosition position) {
    auto* v = findView(id);
    if (!v) return;
    v->position = position;
    for (auto& c : viewCallbacks_)
        if (c.id == id) v->rect = viewRect(v->format, position, c.width);
}

void SdkOverlay::setViewBackground(int id, Color c) {
    if (auto* v = findView(id)) v->background = c;
}

void SdkOverlay::setViewWidth(int id, float px) {
    auto* v = findView(id);
    if (!v) return;
    // The width is kept with the callbacks so that setViewSize() and setViewPosition() can apply
    // it again.
    for (auto& c : viewCallbacks_)
        if (c.id == id) c.width = px;
    v->rect = viewRect(v->format, v->position, px);
}

bool SdkOverlay::handlePress(Vec2 p) {
    if (fullScreen_) {
        if (fullScreen_->closeButton.contains(p)) closeFullScreen();
        return true;
    }
    if (form_) {
        for (std::size_t i = 0; i < form_->buttons.size(); ++i)
            if (form_->buttons[i].rect.contains(p)) {
                // Answering destroys the form whose buttons are being walked, so the loop must
                // stop right after it.
                answerForm(int(i));
                break;
            }
        return true;
    }
    // Topmost view first: the one added last is drawn last.
    for (auto it = views_.rbegin(); it != views_.rend(); ++it) {
        if (!it->onScreen() || !it->rect.contains(p)) continue;
        int id = it->id;
        for (auto& c : viewCallbacks_)
            if (c.id == id && c.onClick) {
                auto click = c.onClick;  // the handler may remove the view
                click();
            }
        return true;
    }
    return false;
}

}  // namespace eng::sdk
