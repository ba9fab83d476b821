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
    // A list of objects: its length (0 with an error when it is not a list of objects or
    // its length lies outside [min, max]; 0 without one when the key is absent), and a
    // reader of its entry `i` whose messages name the place as "key[i].field".
    std::size_t objectList(std::string_view key, std::size_t min, std::size_t max);
    FieldReader item(std::string_view key, std::size_t i);
    // One of the names in `table`; stores the matching value.
    template <class E>
    void choice(std::string_view key, E& out, std::initializer_list<std::pair<std::string_view, E>> table);
    // Fails on any key of this object not in `known`.
    void onlyKeys(std::initializer_list<std::string_view> known);

    bool ok() const { return state_->error.empty(); }
    const std::string& error() const { return state_->error; }
    void fail(std::string_view key, std::string_view what);
    // A bad value as a message shows it: a short scalar as written, a long one cut, a
    // list or an object by its kind (a value is never dumped whole: a deep one would
    // overflow the stack).
    static std::string excerpt(const nlohmann::json& v);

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
    fail(key, "must be one of " + names + " (got " + excerpt(*v) + ")");
}

}  // namespace eng
