#include "game/minigames/PointList.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// "a list of 2 to 200 [x, y] points", "a list of at least 2 ...", "a list of [x, y] points".
std::string listText(std::size_t min, std::size_t max) {
    std::string count = max != std::size_t(-1) ? std::to_string(min) + " to " + std::to_string(max) + " "
                        : min > 0              ? "at least " + std::to_string(min) + " "
                                               : "";
    return "must be a list of " + count + "[x, y] points";
}

}  // namespace

std::vector<eng::Vec2> readPointList(eng::FieldReader& r, std::string_view key, std::size_t min, std::size_t max,
                                     bool (*inside)(eng::Vec2), std::string_view outside) {
    std::vector<eng::Vec2> out;
    if (!r.need(key)) return out;
    const nlohmann::json* list = r.value(key);
    if (!list->is_array() || list->size() < min || list->size() > max) {
        r.fail(key, listText(min, max));
        return out;
    }
    for (eng::FieldReader p : r.items(key)) {
        const nlohmann::json& v = *p.value();
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            p.fail({}, "must be [x, y] (got " + eng::jsonExcerpt(v) + ")");
            return {};
        }
        // Through double: a float conversion of a huge value is not defined.
        double x = v[0].get<double>(), y = v[1].get<double>();
        bool finite = std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 1e6 && std::fabs(y) < 1e6;
        if (!finite || !inside({float(x), float(y)})) {
            p.fail({}, outside);
            return {};
        }
        out.push_back({float(x), float(y)});
    }
    return out;
}

}  // namespace game
