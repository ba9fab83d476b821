#include "game/minigames/lock/LockPatterns.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace game {

namespace {

int column(int dot) { return dot % LockPatterns::kColumns; }
int row(int dot) { return dot / LockPatterns::kColumns; }

// The dot halfway between a and b, if the step from a to b passes over one.
int dotBetween(int a, int b) {
    int dx = column(b) - column(a), dy = row(b) - row(a);
    if (dx % 2 != 0 || dy % 2 != 0) return -1;
    return (row(a) + dy / 2) * LockPatterns::kColumns + column(a) + dx / 2;
}

}  // namespace

std::string LockPatterns::Check(std::string_view pattern) {
    if (pattern.size() < 2 || pattern.size() > std::size_t(kDots)) return "a pattern has 2 to 9 dots";
    bool used[kDots] = {};
    int previous = -1;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c < '0' || c >= char('0' + kDots)) return std::string("'") + c + "' is not a dot number (0 to 8)";
        int dot = c - '0';
        if (used[dot]) return "dot " + std::to_string(dot) + " is used twice";
        if (previous >= 0) {
            int mid = dotBetween(previous, dot);
            if (mid >= 0)
                return "the step " + std::to_string(previous) + " -> " + std::to_string(dot) + " passes over dot " +
                       std::to_string(mid);
        }
        used[dot] = true;
        previous = dot;
    }
    return {};
}

std::optional<LockPatterns> LockPatterns::Parse(std::string_view text, const std::string& file,
                                                std::string& error) {
    auto fail = [&](const std::string& place, const std::string& what) {
        error = file + ": " + place + ": " + what;
        return std::optional<LockPatterns>{};
    };
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("document", "not valid JSON");
    if (!doc.is_object() || !doc.contains("patterns")) return fail("document", "missing \"patterns\"");
    const auto& list = doc["patterns"];
    if (!list.is_array() || list.empty()) return fail("patterns", "must be a non-empty array of strings");
    LockPatterns out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string place = "patterns[" + std::to_string(i) + "]";
        if (!list[i].is_string()) return fail(place, "must be a string of dot numbers");
        std::string p = list[i].get<std::string>();
        if (std::string why = Check(p); !why.empty()) return fail(place, "\"" + p + "\": " + why);
        out.patterns.push_back(std::move(p));
    }
    return out;
}

std::optional<LockPatterns> LockPatterns::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path, error);
}

}  // namespace game
