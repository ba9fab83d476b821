/*
 * Shared readers for the puzzles' layout files: they pull values through a FieldReader and report
 * broken rules to it, so the caller judges the outcome by ok() and may be handed a partly filled
 * value after a failure.
 */
#include "game/puzzles/PuzzleFile.h"

#include <algorithm>

namespace game::puzzles {

eng::Vec2 readPoint(eng::FieldReader& r) {
    r.onlyKeys({"x", "y"});
    r.need("x");
    r.need("y");
    eng::Vec2 p;
    r.number("x", p.x, -kHalfWidth, kHalfWidth);
    r.number("y", p.y, -kHalfHeight, kHalfHeight);
    return p;
}

std::vector<eng::Vec2> readPoints(eng::FieldReader& r, std::string_view key, std::size_t min, std::size_t max) {
    r.need(key);
    std::vector<eng::Vec2> out;
    for (eng::FieldReader item : r.objects(key, min, max)) {
        out.push_back(readPoint(item));
        if (!r.ok()) break;
    }
    return out;
}

std::vector<std::string> readEmoji(eng::FieldReader& r, std::string_view key, std::size_t min) {
    r.need(key);
    std::vector<std::string> out;
    r.textList(key, out);
    if (!r.ok()) return out;
    if (out.size() < min) r.fail(key, "must hold at least " + std::to_string(min) + " pictures");
    // An entry is compared only with those before it, so in A, B, A the error names index 2, the
    // repeat, and not the first A.
    for (std::size_t i = 0; i < out.size() && r.ok(); ++i) {
        if (out[i].empty()) r.fail(std::string(key) + "[" + std::to_string(i) + "]", "must not be empty");
        else if (std::find(out.begin(), out.begin() + long(i), out[i]) != out.begin() + long(i))
            r.fail(std::string(key) + "[" + std::to_string(i) + "]", "repeats an earlier picture");
    }
    return out;
}

}  // namespace game::puzzles
