#include "game/minigames/pullpin/PinPuzzles.h"

#include "engine/platform/AssetFile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

namespace {

using nlohmann::json;

struct Bad : std::runtime_error {
    Bad(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

float number(const json& o, const char* key, const std::string& place, std::optional<float> fallback = {}) {
    if (!o.contains(key)) {
        if (fallback) return *fallback;
        throw Bad(place, std::string("missing \"") + key + "\"");
    }
    if (!o[key].is_number()) throw Bad(place + "." + key, "must be a number");
    return o[key].get<float>();
}

float positive(const json& o, const char* key, const std::string& place) {
    float v = number(o, key, place);
    if (!(v > 0)) throw Bad(place + "." + key, "must be above 0");
    return v;
}

const json& list(const json& o, const char* key, const std::string& place, bool required) {
    static const json empty = json::array();
    if (!o.contains(key)) {
        if (required) throw Bad(place, std::string("missing \"") + key + "\"");
        return empty;
    }
    if (!o[key].is_array()) throw Bad(place + "." + key, "must be an array");
    if (required && o[key].empty()) throw Bad(place + "." + key, "must not be empty");
    return o[key];
}

template <class T, class F>
std::vector<T> each(const json& o, const char* key, const std::string& place, bool required, F read) {
    std::vector<T> out;
    const json& items = list(o, key, place, required);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string at = place + "." + key + "[" + std::to_string(i) + "]";
        if (!items[i].is_object()) throw Bad(at, "must be an object");
        out.push_back(read(items[i], at));
    }
    return out;
}

PinPuzzle::Box box(const json& o, const std::string& at) {
    return {number(o, "x", at), number(o, "y", at), positive(o, "w", at), positive(o, "h", at),
            number(o, "angle", at, 0.0f)};
}

std::vector<int> order(const json& o, const char* key, const std::string& place, bool required, int pins) {
    std::vector<int> out;
    const json& items = list(o, key, place, required);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string at = place + "." + key + "[" + std::to_string(i) + "]";
        if (!items[i].is_number_integer()) throw Bad(at, "must be a pin index");
        int pin = items[i].get<int>();
        if (pin < 0 || pin >= pins) throw Bad(at, "pin " + std::to_string(pin) + " does not exist (" + std::to_string(pins) + " pins)");
        for (int seen : out)
            if (seen == pin) throw Bad(at, "pin " + std::to_string(pin) + " is pulled twice");
        out.push_back(pin);
    }
    return out;
}

PinPuzzle puzzle(const json& o, const std::string& at) {
    PinPuzzle p;
    if (!o.contains("name") || !o["name"].is_string()) throw Bad(at, "missing \"name\" (a string)");
    p.name = o["name"].get<std::string>();
    p.walls = each<PinPuzzle::Box>(o, "walls", at, false, box);
    p.pins = each<PinPuzzle::PinDef>(o, "pins", at, true, [](const json& v, const std::string& a) {
        return PinPuzzle::PinDef{number(v, "x", a), number(v, "y", a), positive(v, "length", a),
                                 number(v, "angle", a, 0.0f), positive(v, "pull", a)};
    });
    p.balls = each<PinPuzzle::Ball>(o, "balls", at, true, [](const json& v, const std::string& a) {
        bool light = v.contains("light") && v["light"].is_boolean() && v["light"].get<bool>();
        return PinPuzzle::Ball{number(v, "x", a), number(v, "y", a), light};
    });
    p.bombs = each<PinPuzzle::Point>(o, "bombs", at, false, [](const json& v, const std::string& a) {
        return PinPuzzle::Point{number(v, "x", a), number(v, "y", a)};
    });
    p.finish = each<PinPuzzle::Box>(o, "finish", at, true, box);
    p.fail = each<PinPuzzle::Box>(o, "fail", at, false, box);
    p.solution = order(o, "solution", at, true, int(p.pins.size()));
    p.wrong = order(o, "wrong", at, false, int(p.pins.size()));
    return p;
}

}  // namespace

std::optional<PinPuzzles> PinPuzzles::Parse(std::string_view text, const std::string& file, std::string& error) {
    json doc = json::parse(text, nullptr, false);
    try {
        if (doc.is_discarded()) throw Bad("document", "not valid JSON");
        if (!doc.is_object()) throw Bad("document", "must be an object");
        PinPuzzles out;
        out.puzzles = each<PinPuzzle>(doc, "puzzles", "document", true, puzzle);
        return out;
    } catch (const Bad& e) {
        error = file + ": " + e.what();
        return std::nullopt;
    }
}

std::optional<PinPuzzles> PinPuzzles::Load(const std::string& path, std::string& error) {
    auto text = eng::readAssetFile(path, error);
    if (!text) return std::nullopt;
    return Parse(*text, path, error);
}

}  // namespace game
