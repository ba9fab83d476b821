#include "engine/data/FieldReader.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// 1 rather than 1.0, so the message reads as the file is written.
std::string numberText(double d) {
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string((long long)d);
    return nlohmann::json(d).dump();
}

}  // namespace

// What a message shows of a bad value: a short scalar as written, a long one cut, a list
// or an object by its kind (never dumped whole: a deep value would overflow the stack).
std::string FieldReader::excerpt(const nlohmann::json& v) {
    constexpr std::size_t kMax = 40;
    if (v.is_array()) return v.empty() ? "[]" : "a list";
    if (v.is_object()) return v.empty() ? "{}" : "an object";
    std::string s = v.dump();
    return s.size() <= kMax ? s : s.substr(0, kMax - 3) + "...";
}

FieldReader::FieldReader(const nlohmann::json& node, std::string file)
    : node_(&node), state_(std::make_shared<State>(State{std::move(file), {}})) {
    if (!node.is_object()) fail({}, "must be a JSON object");
}

FieldReader::FieldReader(const nlohmann::json* node, std::shared_ptr<State> state, std::string path)
    : node_(node), state_(std::move(state)), path_(std::move(path)) {}

std::string FieldReader::where(std::string_view key) const {
    std::string p = path_;
    if (!key.empty()) p += (p.empty() ? "" : ".") + std::string(key);
    return p.empty() ? "top level" : p;
}

void FieldReader::fail(std::string_view key, std::string_view what) {
    if (!state_->error.empty()) return;  // the first problem is the one reported
    state_->error = state_->file + ": " + where(key) + ": " + std::string(what);
}

const nlohmann::json* FieldReader::find(std::string_view key) const {
    if (!node_ || !node_->is_object() || !ok()) return nullptr;
    auto it = node_->find(key);
    return it == node_->end() ? nullptr : &*it;
}

bool FieldReader::has(std::string_view key) const { return find(key) != nullptr; }

FieldReader FieldReader::child(std::string_view key) {
    const nlohmann::json* v = find(key);
    if (v && !v->is_object()) {
        fail(key, "must be a JSON object (got " + excerpt(*v) + ")");
        v = nullptr;
    }
    return FieldReader(v, state_, where(key));
}

void FieldReader::number(std::string_view key, double& out, double min, double max) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_number()) return fail(key, "must be a number (got " + excerpt(*v) + ")");
    double d = v->get<double>();
    if (!std::isfinite(d) || d < min || d > max)
        return fail(key, "must be between " + numberText(min) + " and " + numberText(max) + " (got " +
                             excerpt(*v) + ")");
    out = d;
}

void FieldReader::number(std::string_view key, float& out, float min, float max) {
    double d = out;
    number(key, d, min, max);
    out = float(d);
}

void FieldReader::integer(std::string_view key, int& out, int min, int max) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_number_integer()) return fail(key, "must be a whole number (got " + excerpt(*v) + ")");
    auto i = v->get<long long>();
    if (i < min || i > max)
        return fail(key, "must be between " + std::to_string(min) + " and " + std::to_string(max) +
                             " (got " + excerpt(*v) + ")");
    out = int(i);
}

void FieldReader::boolean(std::string_view key, bool& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_boolean()) return fail(key, "must be true or false (got " + excerpt(*v) + ")");
    out = v->get<bool>();
}

void FieldReader::text(std::string_view key, std::string& out, bool allowEmpty) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_string()) return fail(key, "must be a text (got " + excerpt(*v) + ")");
    if (!allowEmpty && v->get_ref<const std::string&>().empty()) return fail(key, "must not be empty");
    out = v->get<std::string>();
}

void FieldReader::textList(std::string_view key, std::vector<std::string>& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    bool allText = v->is_array() &&
                   std::all_of(v->begin(), v->end(), [](const nlohmann::json& e) { return e.is_string(); });
    if (!allText) return fail(key, "must be a list of texts (got " + excerpt(*v) + ")");
    out = v->get<std::vector<std::string>>();
}

void FieldReader::textMap(std::string_view key, std::map<std::string, std::string>& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_object()) return fail(key, "must be an object of texts (got " + excerpt(*v) + ")");
    std::map<std::string, std::string> m;
    for (auto& [k, e] : v->items()) {
        if (!e.is_string()) return fail(std::string(key) + "." + k, "must be a text (got " + excerpt(e) + ")");
        m[k] = e.get<std::string>();
    }
    out = std::move(m);
}

std::size_t FieldReader::objectList(std::string_view key, std::size_t min, std::size_t max) {
    const nlohmann::json* v = find(key);
    if (!v) return 0;
    bool allObjects = v->is_array() &&
                      std::all_of(v->begin(), v->end(), [](const nlohmann::json& e) { return e.is_object(); });
    if (!allObjects) return fail(key, "must be a list of objects (got " + excerpt(*v) + ")"), 0;
    if (v->size() < min || v->size() > max)
        return fail(key, "must hold " + std::to_string(min) + " to " + std::to_string(max) + " entries (got " +
                             std::to_string(v->size()) + ")"),
               0;
    return v->size();
}

FieldReader FieldReader::item(std::string_view key, std::size_t i) {
    const nlohmann::json* v = find(key);
    const nlohmann::json* e = v && v->is_array() && i < v->size() ? &(*v)[i] : nullptr;
    if (e && !e->is_object()) e = nullptr;
    return FieldReader(e, state_, where(key) + "[" + std::to_string(i) + "]");
}

void FieldReader::onlyKeys(std::initializer_list<std::string_view> known) {
    if (!node_ || !node_->is_object() || !ok()) return;
    for (auto& [k, v] : node_->items()) {
        if (std::find(known.begin(), known.end(), k) != known.end()) continue;
        std::string names;
        for (auto n : known) names += (names.empty() ? "" : ", ") + std::string(n);
        return fail(k, "unknown key (known: " + names + ")");
    }
}

}  // namespace eng
