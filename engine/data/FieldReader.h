// Reads typed fields out of one JSON object of a settings file, checking each value and
// remembering the first problem as one message: "file: key.path: what is wrong". A key
// that is absent keeps the value it had (the default); an unknown key is an error, so a
// misspelt setting never goes unnoticed.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class FieldReader {
public:
    // `node` must outlive the reader and its children.
    FieldReader(const nlohmann::json& node, std::string file);

    // A nested object; an absent key gives a reader that reads nothing.
    FieldReader child(std::string_view key);
    bool has(std::string_view key) const;

    void number(std::string_view key, double& out, double min, double max);
    void number(std::string_view key, float& out, float min, float max);
    void integer(std::string_view key, int& out, int min, int max);
    void boolean(std::string_view key, bool& out);
    void text(std::string_view key, std::string& out, bool allowEmpty = true);
    void textList(std::string_view key, std::vector<std::string>& out);
    void textMap(std::string_view key, std::map<std::string, std::string>& out);
    // One of the names in `table`; stores the matching value.
    template <class E>
    void choice(std::string_view key, E& out, std::initializer_list<std::pair<std::string_view, E>> table);
    // Fails on any key of this object not in `known`.
    void onlyKeys(std::initializer_list<std::string_view> known);

    bool ok() const { return state_->error.empty(); }
    const std::string& error() const { return state_->error; }
    void fail(std::string_view key, std::string_view what);

private:
    struct State {
        std::string file, error;
    };
    FieldReader(const nlohmann::json* node, std::shared_ptr<State> state, std::string path);
    const nlohmann::json* find(std::string_view key) const;
    std::string where(std::string_view key) const;

    const nlohmann::json* node_;  // null: absent object
    std::shared_ptr<State> state_;
    std::string path_;
};

template <class E>
void FieldReader::choice(std::string_view key, E& out,
                         std::initializer_list<std::pair<std::string_view, E>> table) {
    const nlohmann::json* v = find(key);
    if (!v) return;
    std::string names;
    for (auto& [name, value] : table) {
        if (v->is_string() && v->get_ref<const std::string&>() == name) {
            out = value;
            return;
        }
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    fail(key, "must be one of " + names + " (got " + v->dump() + ")");
}

}  // namespace eng
