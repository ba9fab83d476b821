#include "app/bot/BotPointer.h"

#include <algorithm>
#include <cmath>

namespace bot {

using Action = eng::InputScript::Action;

double BotPointer::start() { return std::max(now_, queuedUntil_); }

void BotPointer::add(double at, Action action, eng::Vec2 pos) {
    eng::InputScript::Step s;
    s.at = at;
    s.action = action;
    s.pos = pos;
    script_.add(s);
    if (action == Action::Up) lastUpAt_ = std::max(lastUpAt_, at);
    queuedUntil_ = std::max(queuedUntil_, at + kFrame);
}

void BotPointer::tap(eng::Vec2 at) {
    double t = start();
    add(t, Action::Down, at);
    add(t + kFrame, Action::Up, at);
}

void BotPointer::drag(const std::vector<eng::Vec2>& path, double seconds) {
    if (path.empty()) return;
    double t = start();
    add(t, Action::Down, path.front());
    // The length of each leg sets its share of the time, so the finger moves at one pace.
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).length();
    int frames = std::max(1, int(std::lround(seconds / kFrame)));
    float step = total / float(frames);
    std::size_t leg = 1;
    float into = 0;  // distance along the current leg
    for (int f = 1; f <= frames && leg < path.size(); ++f) {
        float left = step;
        while (leg < path.size()) {
            float len = (path[leg] - path[leg - 1]).length();
            if (into + left <= len) {
                into += left;
                break;
            }
            left -= len - into;
            into = 0;
            ++leg;
        }
        eng::Vec2 p = path.back();
        if (leg < path.size()) {
            float len = (path[leg] - path[leg - 1]).length();
            p = len > 0 ? path[leg - 1] + (path[leg] - path[leg - 1]) * (into / len) : path[leg];
        }
        add(t + f * kFrame, Action::Move, p);
    }
    add(t + (frames + 1) * kFrame, Action::Up, path.back());
}

bool BotPointer::cancel() {
    // A release fed on the frame before this one may have reached the input in the frame a
    // screen opened and been cancelled there.
    bool cut = lastUpAt_ > now_ - 2 * kFrame;
    script_ = eng::InputScript{};
    queuedUntil_ = now_;
    lastUpAt_ = -1;
    return cut;
}

void BotPointer::wait(double seconds) { queuedUntil_ = start() + std::max(0.0, seconds); }

void BotPointer::feed(double now, eng::Input& input) {
    now_ = now;
    script_.feed(now, input);
}

}  // namespace bot
