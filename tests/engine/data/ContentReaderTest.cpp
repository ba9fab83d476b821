// The one content reader against hostile files: every parser failure becomes one bounded
// message with its place, and no value is taken outside its range.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/FieldReader.h"
#include "engine/data/JsonFile.h"

using eng::FieldReader;

namespace {

// Reads {"count": whole number 0..9, "name": text} as a loader would; the error, "" when good.
std::string load(const std::string& text) {
    nlohmann::json doc;
    std::string error;
    // Text that does not parse returns here, so the field reader only ever sees a complete
    // document.
    if (!eng::parseJsonText(text, "f.json", doc, error)) return error;
    FieldReader r(doc, "f.json");
    r.onlyKeys({"count", "name", "size"});
    int count = 0;
    float size = 1;
    std::string name;
    // The reads follow one another without a check in between; the error is asked for once, at the
    // end.
    r.integer("count", count, 0, 9);
    r.text("name", name);
    r.number("size", size, 0, 10);
    return r.error();
}

TEST(ContentReader, HostileFilesGiveOneBoundedMessage) {
    // 4 MB is half the limit of 8388608 bytes, while the 50 MB case below is refused for its size.
    const std::string huge(4u << 20, 'x');  // within the size limit, so the reader must cut it
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // the whole message, or its start when it ends in "..."
    };
    // Expected messages show where the cuts fall: a quoted value keeps 40 characters (the quote
    // and 39 x), an unknown key 32. The nesting cases lie on both sides of the 64 levels: 100000
    // brackets are refused for their depth, 60 get as far as the type check. 18446744073709551615
    // is 2^64 - 1, which would turn into -1 in a signed 64-bit integer, so the message must show
    // it unchanged.
    const Case cases[] = {
        {"number beyond a double", R"({"size": 1e400})", "f.json: not valid JSON (number overflow parsing '1e400')"},
        {"wraps round a 64-bit int", R"({"count": 18446744073709551615})",
         "f.json: count: must be between 0 and 9 (got 18446744073709551615)"},
        {"negative", R"({"count": -1})", "f.json: count: must be between 0 and 9 (got -1)"},
        {"deep nesting under a known key", "{\"name\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "f.json: nested deeper than 64 levels"},
        {"wrong type nested below the limit", "{\"name\": " + std::string(60, '[') + std::string(60, ']') + "}",
         "f.json: name: must be a text (got [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...)"},
        {"a 4 MB value of the wrong type", "{\"count\": \"" + huge + "\"}",
         "f.json: count: must be a whole number (got \"" + std::string(39, 'x') + "...)"},
        {"a 4 MB unknown key", "{\"" + huge + "\": 1}", "f.json: " + std::string(32, 'x') + "...: unknown key"},
        {"syntax error at its place", "{\n  \"count\": 1,\n  \"name\" 2\n}",
         "f.json: line 3, column 10: not valid JSON (syntax error while parsing object separator - "
         "unexpected number literal; expected ':')"},
        {"a 50 MB text", "{\"name\": \"" + std::string(50u << 20, 'x') + "\"}", "f.json: larger than 8388608 bytes"},
    };
    for (const Case& c : cases) {
        std::string error = load(c.text);
        EXPECT_LT(error.size(), 200u) << c.name;
        // An unknown key message goes on with the list of known keys, so only its start is
        // compared; rfind from position 0 returns 0 just when the text begins that way.
        if (c.error.ends_with("unknown key")) EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
        else EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(ContentReader, AByteOrderMarkIsSkippedAndAGoodFileLoads) {
    // The three leading bytes are the UTF-8 byte order mark.
    EXPECT_EQ(load("\xEF\xBB\xBF{\"count\": 3, \"name\": \"a\", \"size\": 2.5}"), "");
}

TEST(ContentReader, ListElementsAreReadInTheirPlace) {
    auto doc = nlohmann::json::parse(R"({"pins": [{"x": 1}, {"x": 2, "y": 0}], "names": ["a", 3]})");
    FieldReader r(doc, "f.json");
    std::vector<float> xs;
    for (FieldReader pin : r.objects("pins")) {
        pin.onlyKeys({"x"});
        // The slot is added first and then filled by reference; the reference is used before the
        // next push_back can move the elements.
        xs.push_back(0);
        pin.number("x", xs.back(), 0, 5);
    }
    EXPECT_EQ(r.error(), "f.json: pins[1].y: unknown key (known: x)");

    // A new reader over the same document, since the first one already holds an error.
    FieldReader names(doc, "f.json");
    std::string s;
    // The empty key reads the element itself. The second element is a number, so it is reported
    // and the text keeps the "a" of the first.
    for (FieldReader name : names.items("names")) name.text({}, s);
    EXPECT_EQ(s, "a");
    EXPECT_EQ(names.error(), "f.json: names[1]: must be a text (got 3)");

    FieldReader objects(doc, "f.json");
    // One element that is not an object empties the whole list, so a loop over it would not run at
    // all.
    EXPECT_TRUE(objects.objects("names").empty());
    EXPECT_EQ(objects.error(), "f.json: names[0]: must be a JSON object (got \"a\")");
}

}  // namespace
