#include "engine/data/JsonExcerpt.h"

namespace eng {

namespace {

// Writes into `out` until it holds `limit` characters; `cut` tells that something was left
// out. The recursion ends within `limit` levels: every level writes at least one bracket.
struct Writer {
    std::string out;
    std::size_t limit;
    bool cut = false;

    bool full() {
        if (out.size() >= limit) cut = true;
        return cut;
    }
    void text(const std::string& s) {
        out += '"';
        for (unsigned char c : s) {
            if (full()) return;
            out += (c < 0x20 || c == '"' || c == '\\') ? '?' : char(c);
        }
        out += '"';
    }
    void value(const nlohmann::json& v) {
        if (full()) return;
        if (v.is_string()) return text(v.get_ref<const std::string&>());
        if (!v.is_array() && !v.is_object()) {
            out += v.dump();  // a number, a boolean or null: short by nature
            return;
        }
        bool object = v.is_object();
        out += object ? '{' : '[';
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (full()) return;
            if (it != v.begin()) out += ',';
            if (object) text(it.key()), out += ':';
            value(*it);
        }
        out += object ? '}' : ']';
    }
};

}  // namespace

std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars) {
    Writer w{{}, maxChars};
    w.value(value);
    if (w.cut || w.out.size() > maxChars) {
        w.out.resize(std::min(w.out.size(), maxChars));
        // Cut back to the start of a UTF-8 character before marking the cut.
        while (!w.out.empty() && (static_cast<unsigned char>(w.out.back()) & 0xC0) == 0x80) w.out.pop_back();
        if (!w.out.empty() && static_cast<unsigned char>(w.out.back()) >= 0xC0) w.out.pop_back();
        w.out += "...";
    }
    return w.out;
}

}  // namespace eng
