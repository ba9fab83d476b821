// A link planted at a temporary name is replaced, never written through: the file it
// points at keeps its bytes, and the real file gets the new ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TemporaryFileLink, IsReplacedNotFollowed) {
    fs::path dir = fs::temp_directory_path() / ("tmp-link-" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        const char* temporary;  // where the link is planted
        std::function<void(const fs::path&)> write;
        const char* written;    // the file that must hold the new bytes
    };
    const Case cases[] = {
        {"preferences", "prefs.json.tmp",
         [](const fs::path& d) { eng::PreferenceStore((d / "prefs.json").string()).setInt("a", 1); }, "prefs.json"},
        {"save temporary", "save.mygame.tmp",
         [](const fs::path& d) {
             auto files = eng::FileSystem::real();
             auto h = files->openForWrite((d / "save.mygame.tmp").string());
             ASSERT_TRUE(h.ok());
             EXPECT_FALSE(files->write(h.value, "{\"a\":1}"));
             EXPECT_FALSE(files->close(h.value));
         },
         "save.mygame.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "victim") << "keep";
        fs::create_symlink(dir / "victim", dir / c.temporary);
        c.write(dir);
        EXPECT_EQ(bytesOf(dir / "victim"), "keep");
        EXPECT_EQ(bytesOf(dir / c.written), "{\"a\":1}");
        EXPECT_FALSE(fs::is_symlink(dir / c.written));
    }
    fs::remove_all(dir);
}

}  // namespace
