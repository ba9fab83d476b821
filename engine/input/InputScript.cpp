/*
 * Turns a text timeline into time-sorted touch and key steps and plays them into Input. parse
 * reads line by line and expands tap, drag and key into plain down, move and up steps through add,
 * which keeps the order. feed then walks forward with next_ as the clock advances, so each step is
 * delivered once.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

// Letters convert directly because Key::A equals 'a', and digits count up from Num0, so "7" gives
// 207. Names are matched in lower case only.
std::optional<Key> keyByName(const std::string& n) {
    static const std::pair<const char*, Key> named[] = {
        {"escape", Key::Escape}, {"space", Key::Space}, {"return", Key::Return},
        {"backspace", Key::Backspace}, {"tab", Key::Tab}, {"left", Key::Left},
        {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}};
    for (auto& [name, key] : named)
        if (n == name) return key;
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return Key(n[0]);
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return Key(int(Key::Num0) + (n[0] - '0'));
    return std::nullopt;
}

}  // namespace

// Searches only the steps not yet fed, so next_ stays correct when steps are added during a run. A
// step earlier than those already fed lands at next_ and goes out with the next feed; equal times
// keep their order of adding.
void InputScript::add(Step s) {
    auto it = std::upper_bound(steps_.begin() + std::ptrdiff_t(next_), steps_.end(), s.at,
                               [](double t, const Step& x) { return t < x.at; });
    steps_.insert(it, s);
}

void InputScript::tap(double at, Vec2 pos, double frame) {
    add({at, Action::Down, pos});
    add({at + frame, Action::Up, pos});
}

// Moves come one per frame, the last exactly on the target, and the release follows a frame later.
// With 0.3 s at 1/60 there are 18 moves and the up comes at frame 19; a drag shorter than a frame
// still gets one move.
void InputScript::drag(double at, Vec2 from, Vec2 to, double seconds, double frame) {
    add({at, Action::Down, from});
    int n = std::max(1, int(seconds / frame));
    for (int i = 1; i <= n; ++i) add({at + i * frame, Action::Move, Vec2::lerp(from, to, float(i) / float(n))});
    add({at + (n + 1) * frame, Action::Up, to});
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string_view name,
                                              std::string& error) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    // Captures lineNo by reference, so the message names the line being read when it is called.
    auto fail = [&](const std::string& what) {
        error = std::string(name) + ":" + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Comments go before the words are split, so a line holding only a comment counts as blank
        // but still advances the line number.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string at, verb;
        double t = 0;
        if (!(words >> at)) continue;  // blank
        if (at != "at" || !(words >> t) || !(words >> verb)) return fail("expected 'at SECONDS ACTION ...'");
        float x = 0, y = 0, x2 = 0, y2 = 0;
        double dur = 0;
        if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
            if (!(words >> x >> y)) return fail("'" + verb + "' needs X and Y");
            if (verb == "tap") script.tap(t, {x, y});
            else script.add({t, verb == "down" ? Action::Down : verb == "move" ? Action::Move : Action::Up, {x, y}});
        } else if (verb == "drag") {
            if (!(words >> x >> y >> x2 >> y2 >> dur) || dur <= 0)
                return fail("'drag' needs X1 Y1 X2 Y2 SECONDS (SECONDS > 0)");
            script.drag(t, {x, y}, {x2, y2}, dur);
        } else if (verb == "key") {
            std::string k;
            if (!(words >> k)) return fail("'key' needs a key name");
            auto key = keyByName(k);
            if (!key) return fail("unknown key '" + k + "'");
            script.add({t, Action::KeyDown, {}, 0, *key});
            script.add({t + 1.0 / 60, Action::KeyUp, {}, 0, *key});
        } else {
            return fail("unknown action '" + verb + "' (known: down, move, up, tap, drag, key)");
        }
    }
    return script;
}

// The path serves as the script's name, so parse errors begin with the file and line.
std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parse(ss.str(), path, error);
}

void InputScript::feed(double now, Input& input) {
    // The small tolerance lets a step through when rounding in summed frame times leaves the clock
    // just short of it. After a long gap every overdue step is fed at once, in order, and Input
    // applies them at its next beginFrame.
    while (next_ < steps_.size() && steps_[next_].at <= now + 1e-9) {
        const Step& s = steps_[next_++];
        switch (s.action) {
            case Action::Down: input.touchDown(s.finger, s.pos); break;
            case Action::Move: input.touchMove(s.finger, s.pos); break;
            case Action::Up: input.touchUp(s.finger, s.pos); break;
            case Action::KeyDown: input.keyDown(s.key); break;
            case Action::KeyUp: input.keyUp(s.key); break;
        }
    }
}

}  // namespace eng
