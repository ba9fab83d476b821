// Reads typed fields out of one JSON object of a content or settings file, checking each
// value and remembering the first problem as one message: "file: key.path: what is wrong".
// A key that is absent keeps the value it had (the default) unless `need` asks for it; an
// unknown key is an error (see onlyKeys), so a misspelt key never loads silently.
//
// Lists are read element by element: `items` and `objects` give one reader per element,
// placed as "key[i]", and an empty key reads the element itself:
//     for (FieldReader pin : r.objects("pins")) { pin.onlyKeys({"x", "y"}); pin.number("x", p.x, -5, 5); }
//     for (FieldReader name : r.items("rotation")) name.text({}, s);
// Messages quote at most a short excerpt of a value (jsonExcerpt), never the value whole.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonExcerpt.h"

namespace eng {

class FieldReader {
public:
    // `node` must outlive the reader and its children.
    FieldReader(const nlohmann::json& node, std::string file);

    // A nested object; an absent key gives a reader that reads nothing.
    FieldReader child(std::string_view key);
    // The value under `key`, whatever its type, to be read with an empty key.
    FieldReader at(std::string_view key);
    bool has(std::string_view key) const;
    // Fails with "<place>: missing <what>" when `key` is absent.
    bool need(std::string_view key, std::string_view what);
    // Fails with "<place>: is missing" when `key` is absent.
    bool need(std::string_view key);
    // The raw value for checks of its own (null when absent or after a failure).
    const nlohmann::json* value(std::string_view key = {}) const { return find(key); }

    // The elements of the list under `key` (none when absent or not a list, which fails).
    std::vector<FieldReader> items(std::string_view key);
    // As items, and every element must be an object; a list whose length lies outside
    // [min, max] fails too (and gives none): "must not be empty" when only `min` is 1.
    std::vector<FieldReader> objects(std::string_view key, std::size_t min = 0,
                                     std::size_t max = std::size_t(-1));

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
    // The place of `key` under this reader ("top level" for the document itself).
    std::string where(std::string_view key) const;
    void fail(std::string_view key, std::string_view what);
    // Fails with the message of a check that names its own place ("rows[1]: too short"),
    // put under this reader's place: "file: mazes[2]: rows[1]: too short", or at the top
    // level "file: rows[1]: too short".
    void failCheck(std::string_view problem);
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
    bool present(std::string_view key, std::string_view problem);
    std::vector<FieldReader> list(std::string_view key, bool objectsOnly, std::size_t min, std::size_t max);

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
    fail(key, "must be one of " + names + " (got " + jsonExcerpt(*v) + ")");
}

}  // namespace eng
