/*
 * Reads the list of lock patterns and refuses those that cannot be drawn by dragging. Parse and
 * Load hand over the same readPatterns, so a text and a file obey the same rules, and each entry
 * goes through Check before it joins the result.
 */
#include "game/minigames/lock/LockPatterns.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/data/ContentFile.h"

namespace game {

namespace {

int column(int dot) { return dot % LockPatterns::kColumns; }
int row(int dot) { return dot / LockPatterns::kColumns; }

// The dot halfway between a and b, if the step from a to b passes over one.
int dotBetween(int a, int b) {
    // On a 3 x 3 pad an even difference is 0 or +-2, so even dx and dy put the midpoint on a dot.
    // 0 -> 8 gives (0 + 1) * 3 + 0 + 1 = 4; 0 -> 5 has dy = 1, runs between dots and gives -1.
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
        // Tested before dotBetween, which would answer a step from a dot to itself with that same
        // dot.
        if (used[dot]) return "dot " + std::to_string(dot) + " is used twice";
        if (previous >= 0) {
            // A crossed dot is refused even when the path has already used it: "102" fails at 0 ->
            // 2.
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

namespace {

void readPatterns(eng::FieldReader& r, LockPatterns& out) {
    r.onlyKeys({"patterns"});
    if (r.need("patterns", "list of patterns")) {
        auto list = r.items("patterns");
        // ok() is asked first so that a list that failed to read is not also reported as empty.
        if (r.ok() && list.empty()) r.fail("patterns", "must be a non-empty list of texts");
        for (auto& item : list) {
            const nlohmann::json* v = item.value();
            if (!v) break;
            // Must come before get_ref, which throws when the value is not a string.
            if (!v->is_string()) {
                item.fail({}, "must be a text of dot numbers (got " + eng::jsonExcerpt(*v) + ")");
                break;
            }
            const std::string& p = v->get_ref<const std::string&>();
            if (std::string why = LockPatterns::Check(p); !why.empty()) item.fail({}, eng::jsonExcerpt(*v) + ": " + why);
            else out.patterns.push_back(p);
        }
    }
}

}  // namespace

std::optional<LockPatterns> LockPatterns::Parse(std::string_view text, const std::string& file,
                                                std::string& error) {
    return eng::parseContent<LockPatterns>(text, file, error, readPatterns);
}

std::optional<LockPatterns> LockPatterns::Load(const std::string& path, std::string& error) {
    return eng::loadContent<LockPatterns>(path, error, readPatterns);
}

}  // namespace game
