/*
 * Looks up values in a parsed JSON tree, checks their type and range, and writes them to the
 * caller's variables. A reader pairs a node with the path used in messages, and readers made from
 * it share one State, so a failure in one stops lookups in all. The typed readers go through find,
 * which gives null for an absent key or after a failure, and they then leave the output as it was.
 * A caller can therefore read many fields in a row and test ok() once at the end.
 */
#include "engine/data/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {
// 1 rather than 1.0, so the message reads as the file is written.
std::string numberText(double d) {
    // The bound keeps the cast within long long: 5.0 gives "5", while 0.25 and 1e20 go through the
    // JSON writer.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string((long long)d);
    return nlohmann::json(d).dump();
}

std::string got(const nlohmann::json& v) { return " (got " + jsonExcerpt(v) + ")"; }

// A key as a place name, cut short: keys come from the file too.
std::string keyName(const std::string& key) { return key.size() <= 32 ? key : key.substr(0, 32) + "..."; }
std::string lengthProblem(std::size_t min, std::size_t max, std::size_t size) {
    if (max != std::size_t(-1))
        return "must hold " + std::to_string(min) + " to " + std::to_string(max) + " entries (got " +
               std::to_string(size) + ")";
    // With no upper limit and a minimum of 1, an empty list is the one length that can fail, so
    // the count is left out.
    if (min == 1) return "must not be empty";
    return "must hold at least " + std::to_string(min) + " entries (got " + std::to_string(size) + ")";
}
}  // namespace

// What a message shows of a bad value: a short scalar as written, a long one cut, a list
// or an object by its kind (never dumped whole: a deep value would overflow the stack).
std::string FieldReader::excerpt(const nlohmann::json& v) { return jsonExcerpt(v); }

FieldReader::FieldReader(const nlohmann::json& node, std::string file)
    : node_(&node), state_(std::make_shared<State>(State{std::move(file), {}})) {
    if (!node.is_object()) fail({}, "must be a JSON object");
}

// Takes any node without the object check, as list elements may be plain values; a null node gives
// a reader that reads nothing.
FieldReader::FieldReader(const nlohmann::json* node, std::shared_ptr<State> state, std::string path)
    : node_(node), state_(std::move(state)), path_(std::move(path)) {}

std::string FieldReader::where(std::string_view key) const {
    std::string p = path_;
    // Under "mazes[2]" the key "rows" gives "mazes[2].rows", while "[0]" gives "mazes[2][0]" with
    // no dot.
    if (!key.empty()) p += (p.empty() || key.front() == '[' ? "" : ".") + std::string(key);
    return p.empty() ? "top level" : p;
}

void FieldReader::fail(std::string_view key, std::string_view what) {
    if (!state_->error.empty()) return;  // the first problem is the one reported
    // The separators keep this from being empty even when `what` is, which matters because ok()
    // takes an empty error as success.
    state_->error = state_->file + ": " + where(key) + ": " + std::string(what);
}

void FieldReader::failCheck(std::string_view problem) {
    if (!state_->error.empty()) return;
    state_->error = state_->file + ": " + (path_.empty() ? "" : path_ + ": ") + std::string(problem);
}

const nlohmann::json* FieldReader::find(std::string_view key) const {
    if (!node_ || !ok()) return nullptr;
    // Comes before the object test so that a reader placed on a number or a text can read it with
    // an empty key. A JSON null that is present gives a non-null pointer, so it counts as there
    // and then fails the type check.
    if (key.empty()) return node_;
    if (!node_->is_object()) return nullptr;
    auto it = node_->find(key);
    return it == node_->end() ? nullptr : &*it;
}

bool FieldReader::has(std::string_view key) const { return find(key) != nullptr; }

bool FieldReader::present(std::string_view key, std::string_view problem) {
    // Needed keys of an absent object are not reported: when an optional child is missing, need on
    // its reader returns false without failing.
    if (!node_ || !ok()) return false;
    if (has(key)) return true;
    fail(key, problem);
    return false;
}

bool FieldReader::need(std::string_view key, std::string_view what) { return present(key, "missing " + std::string(what)); }
bool FieldReader::need(std::string_view key) { return present(key, "is missing"); }

FieldReader FieldReader::child(std::string_view key) {
    const nlohmann::json* v = find(key);
    if (v && !v->is_object()) {
        fail(key, "must be a JSON object" + got(*v));
        // The child then behaves like an absent one, and the shared error already holds the
        // reason.
        v = nullptr;
    }
    return FieldReader(v, state_, where(key));
}

FieldReader FieldReader::at(std::string_view key) { return FieldReader(find(key), state_, where(key)); }

std::vector<FieldReader> FieldReader::list(std::string_view key, bool objectsOnly, std::size_t min,
                                           std::size_t max) {
    std::vector<FieldReader> out;
    const nlohmann::json* v = find(key);
    if (!v) return out;
    if (!v->is_array()) {
        fail(key, "must be a list" + got(*v));
        return out;
    }
    if (v->size() < min || v->size() > max) {
        fail(key, lengthProblem(min, max, v->size()));
        return out;
    }
    // where({}) would answer "top level" for the document itself; using path_ gives elements the
    // place "[0]" rather than "top level[0]".
    std::string at = key.empty() ? path_ : where(key);
    out.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        const nlohmann::json& e = (*v)[i];
        std::string place = at + "[" + std::to_string(i) + "]";
        if (objectsOnly && !e.is_object()) {
            // A temporary reader puts the message at the element, such as "pins[1]". The entries
            // gathered so far are dropped, so the caller never gets part of a list.
            FieldReader(&e, state_, place).fail({}, "must be a JSON object" + got(e));
            return {};
        }
        out.push_back(FieldReader(&e, state_, std::move(place)));
    }
    return out;
}

std::vector<FieldReader> FieldReader::items(std::string_view key) { return list(key, false, 0, std::size_t(-1)); }
std::vector<FieldReader> FieldReader::objects(std::string_view key, std::size_t min, std::size_t max) {
    return list(key, true, min, max);
}

void FieldReader::number(std::string_view key, double& out, double min, double max) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_number()) return fail(key, "must be a number" + got(*v));
    double d = v->get<double>();
    // NaN compares false against both limits, so it needs the isfinite test to be refused.
    if (!std::isfinite(d) || d < min || d > max)
        return fail(key, "must be between " + numberText(min) + " and " + numberText(max) + got(*v));
    out = d;
}

void FieldReader::number(std::string_view key, float& out, float min, float max) {
    // Starts from the current value, so after an absent key or a failure the write below puts the
    // same float back.
    double d = out;
    number(key, d, min, max);
    out = float(d);
}

void FieldReader::integer(std::string_view key, int& out, int min, int max) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    // A number written with a fraction part is refused even when it is whole, as 3.0 is stored as
    // a floating-point value.
    if (!v->is_number_integer()) return fail(key, "must be a whole number" + got(*v));
    // Above the signed range a value must not wrap round into it.
    bool inRange;
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        // With limits -5 to 10, 18446744073709551615 read as signed would be -1 and pass; compared
        // unsigned it is refused. The signs of max and min are tested first because a negative
        // limit cast to unsigned would turn into a huge one.
        inRange = max >= 0 && u <= std::uint64_t(max) && (min <= 0 || u >= std::uint64_t(min));
    } else {
        auto i = v->get<std::int64_t>();
        inRange = i >= min && i <= max;
    }
    if (!inRange)
        return fail(key, "must be between " + std::to_string(min) + " and " + std::to_string(max) + got(*v));
    // The value lies within int limits by now, so neither conversion changes it.
    out = int(v->get<std::int64_t>());
}

void FieldReader::boolean(std::string_view key, bool& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_boolean()) return fail(key, "must be true or false" + got(*v));
    out = v->get<bool>();
}

void FieldReader::text(std::string_view key, std::string& out, bool allowEmpty) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_string()) return fail(key, "must be a text" + got(*v));
    if (!allowEmpty && v->get_ref<const std::string&>().empty()) return fail(key, "must not be empty");
    out = v->get<std::string>();
}

void FieldReader::textList(std::string_view key, std::vector<std::string>& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    // All elements are checked before `out` is touched. An empty list passes and empties `out`; a
    // bad element fails the list as a whole, without its index.
    bool allText = v->is_array() &&
                   std::all_of(v->begin(), v->end(), [](const nlohmann::json& e) { return e.is_string(); });
    if (!allText) return fail(key, "must be a list of texts" + got(*v));
    out = v->get<std::vector<std::string>>();
}

void FieldReader::textMap(std::string_view key, std::map<std::string, std::string>& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_object()) return fail(key, "must be an object of texts" + got(*v));
    // Filled aside so that a bad entry leaves `out` unchanged; on success the new map replaces the
    // old entries rather than merging with them.
    std::map<std::string, std::string> m;
    for (auto& [k, e] : v->items()) {
        if (!e.is_string()) return fail(std::string(key) + "." + keyName(k), "must be a text" + got(e));
        m[k] = e.get<std::string>();
    }
    out = std::move(m);
}

void FieldReader::onlyKeys(std::initializer_list<std::string_view> known) {
    // An absent object has no keys to object to, and after a failure another message would be
    // dropped anyway.
    if (!node_ || !node_->is_object() || !ok()) return;
    for (auto& [k, v] : node_->items()) {
        if (std::find(known.begin(), known.end(), k) != known.end()) continue;
        std::string names;
        for (auto n : known) names += (names.empty() ? "" : ", ") + std::string(n);
        // Stops at the first unknown key. With x and y known, a key "z" gives "z: unknown key
        // (known: x, y)".
        return fail(keyName(k), "unknown key (known: " + names + ")");
    }
}

}  // namespace eng
