// The designer's lock patterns (content/minigames/lock.json): one string of dot numbers per
// pattern on the 3 x 3 pad, numbered row by row from the top left:
//     { "patterns": ["03678", "01258", ...] }
// A pattern must be drawable by dragging: 2 to 9 distinct dots, and no step may pass over
// the dot between two others (that dot would join the path on the way).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LockPatterns {
    static constexpr int kColumns = 3;
    static constexpr int kDots = kColumns * kColumns;

    std::vector<std::string> patterns;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<LockPatterns> Parse(std::string_view text, const std::string& file, std::string& error);
    static std::optional<LockPatterns> Load(const std::string& path, std::string& error);
    // Empty when `pattern` is drawable, else what is wrong with it.
    static std::string Check(std::string_view pattern);
};

}  // namespace game
