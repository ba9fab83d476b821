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
        fail(key, "must be a JSON object (got " + v->dump() + ")");
        v = nullptr;
    }
    return FieldReader(v, state_, where(key));
}

void FieldReader::number(std::string_view key, double& out, double min, double max) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_number()) return fail(key, "must be a number (got " + v->dump() + ")");
    double d = v->get<double>();
    if (!std::isfinite(d) || d < min || d > max)
        return fail(key, "must be between " + numberText(min) + " and " + numberText(max) + " (got " +
                             v->dump() + ")");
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
    if (!v->is_number_integer()) return fail(key, "must be a whole number (got " + v->dump() + ")");
    auto i = v->get<long long>();
    if (i < min || i > max)
        return fail(key, "must be between " + std::to_string(min) + " and " + std::to_string(max) +
                             " (got " + v->dump() + ")");
    out = int(i);
}

void FieldReader::boolean(std::string_view key, bool& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_boolean()) return fail(key, "must be true or false (got " + v->dump() + ")");
    out = v->get<bool>();
}

void FieldReader::text(std::string_view key, std::string& out, bool allowEmpty) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_string()) return fail(key, "must be a text (got " + v->dump() + ")");
    if (!allowEmpty && v->get_ref<const std::string&>().empty()) return fail(key, "must not be empty");
    out = v->get<std::string>();
}

void FieldReader::textList(std::string_view key, std::vector<std::string>& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    bool allText = v->is_array() &&
                   std::all_of(v->begin(), v->end(), [](const nlohmann::json& e) { return e.is_string(); });
    if (!allText) return fail(key, "must be a list of texts (got " + v->dump() + ")");
    out = v->get<std::vector<std::string>>();
}

void FieldReader::textMap(std::string_view key, std::map<std::string, std::string>& out) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    if (!v->is_object()) return fail(key, "must be an object of texts (got " + v->dump() + ")");
    std::map<std::string, std::string> m;
    for (auto& [k, e] : v->items()) {
        if (!e.is_string()) return fail(std::string(key) + "." + k, "must be a text (got " + e.dump() + ")");
        m[k] = e.get<std::string>();
    }
    out = std::move(m);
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
