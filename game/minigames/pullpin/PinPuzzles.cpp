/*
 * Reads the puzzle file into plain structs and checks every value on the way, so the scene builder
 * can use them as they are. Small readers for a coordinate, size or angle feed the box and puzzle
 * readers, and each() applies a reader to a list. Errors are recorded in the FieldReader, whose
 * ok() stops the list loops. Parse and Load share readPuzzles and therefore the same rules.
 */
#include "game/minigames/pullpin/PinPuzzles.h"

#include "engine/data/ContentFile.h"

namespace game {

namespace {

using eng::FieldReader;

// Everything lies well within the world around the screen (10 units high), so no value
// can reach the physics as an infinity or a size it cannot handle.
constexpr float kReach = 20.0f;
// Twice kReach: a box may span the whole coordinate range from -20 to 20.
constexpr float kLongest = 40.0f;
constexpr float kTurn = 360.0f;

float coordinate(FieldReader& r, const char* key) {
    float v = 0;
    if (r.need(key, "number")) r.number(key, v, -kReach, kReach);
    return v;
}

float size(FieldReader& r, const char* key) {
    float v = 0;
    if (r.need(key, "number")) r.number(key, v, 0, kLongest);
    // The range above lets 0 through, so it is refused here. The ok() test keeps the 0 left by an
    // earlier error from being reported as a second one.
    if (r.ok() && !(v > 0)) r.fail(key, "must be above 0");
    return v;
}

// Not asked for with need(), so a puzzle may leave the angle out and get 0.
float angle(FieldReader& r) {
    float v = 0;
    r.number("angle", v, -kTurn, kTurn);
    return v;
}

// An optional list may be missing or empty; a required one must be there and hold at least one
// entry. Reading stops at the first entry after an error.
template <class T, class F>
std::vector<T> each(FieldReader& r, const char* key, bool required, F read) {
    std::vector<T> out;
    if (required && !r.need(key, "list")) return out;
    auto items = r.objects(key);
    if (required && r.ok() && items.empty()) r.fail(key, "must not be empty");
    for (FieldReader& item : items) {
        if (!r.ok()) break;
        out.push_back(read(item));
    }
    return out;
}

PinPuzzle::Box box(FieldReader& o) {
    o.onlyKeys({"x", "y", "w", "h", "angle"});
    // Braces evaluate from left to right, so the fields are read in the order written, which is
    // also the order of the members of Box.
    return {coordinate(o, "x"), coordinate(o, "y"), size(o, "w"), size(o, "h"), angle(o)};
}

// Reads a pull order and checks it against the number of pins: with 2 pins, [1, 0] passes, while
// [2], [-1], [1.0] and [0, 0] fail.
std::vector<int> order(FieldReader& r, const char* key, bool required, int pins) {
    std::vector<int> out;
    if (required && !r.need(key, "list of pin indices")) return out;
    auto items = r.items(key);
    if (required && r.ok() && items.empty()) r.fail(key, "must not be empty");
    for (FieldReader& item : items) {
        const nlohmann::json* v = item.value();
        if (!v) break;
        if (!v->is_number_integer()) {
            item.fail({}, "must be a pin index (got " + eng::jsonExcerpt(*v) + ")");
            break;
        }
        // Compared in 64 bits before narrowing to int; otherwise 4294967296 could wrap to 0 and
        // pass as the first pin. Signed and unsigned values are kept apart so that a negative one
        // is not read as a huge index.
        if (v->is_number_unsigned() ? v->get<std::uint64_t>() >= std::uint64_t(pins) : v->get<std::int64_t>() < 0 ||
                                                                                            v->get<std::int64_t>() >= pins) {
            item.fail({}, "pin " + eng::jsonExcerpt(*v) + " does not exist (" + std::to_string(pins) + " pins)");
            break;
        }
        int pin = v->get<int>();
        // A pulled pin never returns, so a second pull of it would mean nothing.
        for (int seen : out)
            if (seen == pin) item.fail({}, "pin " + std::to_string(pin) + " is pulled twice");
        out.push_back(pin);
    }
    return out;
}

PinPuzzle puzzle(FieldReader& o) {
    o.onlyKeys({"name", "solution", "wrong", "walls", "pins", "balls", "bombs", "finish", "fail"});
    PinPuzzle p;
    if (o.need("name", "name (a text)")) o.text("name", p.name);
    p.walls = each<PinPuzzle::Box>(o, "walls", false, box);
    p.pins = each<PinPuzzle::PinDef>(o, "pins", true, [](FieldReader& v) {
        v.onlyKeys({"x", "y", "length", "angle", "pull"});
        return PinPuzzle::PinDef{coordinate(v, "x"), coordinate(v, "y"), size(v, "length"), angle(v), size(v, "pull")};
    });
    p.balls = each<PinPuzzle::Ball>(o, "balls", true, [](FieldReader& v) {
        v.onlyKeys({"x", "y", "light"});
        PinPuzzle::Ball b{coordinate(v, "x"), coordinate(v, "y"), false};
        v.boolean("light", b.light);
        return b;
    });
    p.bombs = each<PinPuzzle::Point>(o, "bombs", false, [](FieldReader& v) {
        v.onlyKeys({"x", "y"});
        return PinPuzzle::Point{coordinate(v, "x"), coordinate(v, "y")};
    });
    p.finish = each<PinPuzzle::Box>(o, "finish", true, box);
    p.fail = each<PinPuzzle::Box>(o, "fail", false, box);
    // Must follow the reading of the pins, whose count is the limit for the indices.
    p.solution = order(o, "solution", true, int(p.pins.size()));
    p.wrong = order(o, "wrong", false, int(p.pins.size()));
    return p;
}

void readPuzzles(FieldReader& r, PinPuzzles& out) {
    r.onlyKeys({"puzzles"});
    out.puzzles = each<PinPuzzle>(r, "puzzles", true, puzzle);
}

}  // namespace

std::optional<PinPuzzles> PinPuzzles::Parse(std::string_view text, const std::string& file, std::string& error) {
    return eng::parseContent<PinPuzzles>(text, file, error, readPuzzles);
}

std::optional<PinPuzzles> PinPuzzles::Load(const std::string& path, std::string& error) {
    return eng::loadContent<PinPuzzles>(path, error, readPuzzles);
}

}  // namespace game
