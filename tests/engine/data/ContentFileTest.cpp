// Loading a content file through the one facility: every way a load can fail ends in one
// message with the file and the place, and nothing of a failed load is returned.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/data/ContentFile.h"

namespace {

struct Sizes {
    std::vector<int> sizes;
};

// {"sizes": [whole numbers 1..9], "total": their sum}; the raw get<int>() stands for a
// loader that reaches past the reader, and the sum for a check after reading.
void readSizes(eng::FieldReader& top, Sizes& out) {
    top.onlyKeys({"sizes", "total"});
    for (eng::FieldReader s : top.items("sizes")) {
        int v = 0;
        s.integer({}, v, 1, 9);
        out.sizes.push_back(v);
    }
    int total = top.has("total") ? top.value("total")->get<int>() : 0;
    int sum = 0;
    for (int v : out.sizes) sum += v;
    if (top.ok() && total != sum) top.failCheck("total: " + std::to_string(total) + " is not the sum of sizes");
}

TEST(ContentFile, EveryFailureIsOneMessageWithItsPlace) {
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
        std::string error;
    };
    const std::string dir = ::testing::TempDir();
    const Case cases[] = {
        {"missing file", nullptr, dir + "sizes-missing file.json: cannot be read"},
        {"not JSON", "{\"sizes\": [1,", dir + "sizes-not JSON.json: line 1, column 14: not valid JSON (syntax error "
                                          "while parsing value - unexpected end of input; expected '[', '{', or a literal)"},
        {"not an object", "[1, 2]", dir + "sizes-not an object.json: top level: must be a JSON object"},
        {"a bad field", R"({"sizes": [1, 12]})", dir + "sizes-a bad field.json: sizes[1]: must be between 1 and 9 (got 12)"},
        {"an exception inside read", R"({"sizes": [1], "total": "one"})",
         dir + "sizes-an exception inside read.json: top level: a value of the wrong kind (type must be number, but is "
               "string)"},
        {"a check after reading", R"({"sizes": [1, 2], "total": 4})",
         dir + "sizes-a check after reading.json: total: 4 is not the sum of sizes"},
    };
    for (const Case& c : cases) {
        std::string path = dir + "sizes-" + c.name + ".json";
        if (c.text) std::ofstream(path) << c.text;
        std::string error;
        EXPECT_FALSE(eng::loadContent<Sizes>(path, error, readSizes)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(ContentFile, AGoodFileLoadsAndANamedLoadReportsItsName) {
    std::string error;
    auto good = eng::parseContent<Sizes>(R"({"sizes": [2, 3], "total": 5})", "s.json", error, readSizes);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->sizes, (std::vector<int>{2, 3}));
    EXPECT_FALSE(eng::loadContent<Sizes>("/nonexistent/s.json", "s.json", error, readSizes));
    EXPECT_EQ(error, "s.json: cannot be read (/nonexistent/s.json)");
}

}  // namespace
