// Scripted input for headless runs and bots: a timeline of touches and keys fed into Input
// as the virtual clock reaches them. Text form, one step a line ('#' starts a comment):
//
//     at 2.0 down 270 480      # finger 0 down at view pixel (270, 480); y up
//     at 2.1 move 300 480
//     at 2.2 up 300 480
//     at 3.0 tap 270 200       # down now, up one frame later
//     at 4.0 drag 100 500 400 500 0.3   # down, straight moves for 0.3 s, up
//     at 5.0 key space
//
// Times are seconds of real time since the start of the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Input.h"

namespace eng {

class InputScript {
public:
    enum class Action { Down, Move, Up, KeyDown, KeyUp };
    struct Step {
        double at = 0;
        Action action = Action::Down;
        Vec2 pos;
        int finger = 0;
        Key key = Key::Unknown;
    };

    // Parses a script; on an error, returns nothing and fills `error` with
    // "<name>:<line>: <what is wrong>".
    static std::optional<InputScript> parse(std::string_view text, std::string_view name,
                                            std::string& error);
    static std::optional<InputScript> load(const std::string& path, std::string& error);

    void add(Step s);
    void tap(double at, Vec2 pos, double frame = 1.0 / 60);
    void drag(double at, Vec2 from, Vec2 to, double seconds, double frame = 1.0 / 60);

    // Feeds every step due at `now` (and not fed before) into `input`.
    void feed(double now, Input& input);
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;  // kept sorted by time, stable for equal times
    std::size_t next_ = 0;
};

}  // namespace eng
