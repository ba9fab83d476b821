// A short message shown over the game for a moment, like a phone's toast. Plain state:
// the text and when it goes away, measured on real time that the caller passes in, so a
// layer can draw it and tests can read it without any ticking.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class Toast {
public:
    static constexpr double kShort = 2.0;  // seconds, as a phone's short toast
    static constexpr double kLong = 3.5;

    // Replaces any toast on screen.
    void show(std::string_view text, double now, double seconds = kShort) {
        text_ = text;
        until_ = now + seconds;
    }
    bool visible(double now) const { return !text_.empty() && now < until_; }
    double secondsLeft(double now) const { return visible(now) ? until_ - now : 0; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    double until_ = 0;
};

}  // namespace eng
