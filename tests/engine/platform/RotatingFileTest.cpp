// Append-only files in the data folder: a planted link is replaced, never written through;
// the size limit keeps one previous file; what is not a plain file is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Log.h"
#include "engine/platform/RotatingFile.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a missing file shows up as a failed
// comparison, not an exception.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RotatingFileTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time apart; SetUp still clears the
    // folder in case an earlier run left one.
    fs::path dir = fs::temp_directory_path() / ("rotating-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "victim") << "keep";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const char* name) const { return (dir / name).string(); }
};

TEST_F(RotatingFileTest, LinksAtTheFileOrThePreviousFileAreReplacedNotFollowed) {
    fs::create_symlink(dir / "victim", dir / "log.txt");
    fs::create_symlink(dir / "victim", dir / "log.txt.1");
    eng::RotatingFile f(file("log.txt"), 8);
    // append returns something that tests true on an error, so false means the bytes were written.
    // These 6 bytes fit the limit of 8; the next 4 would make 10.
    EXPECT_FALSE(f.append("abcdef"));
    EXPECT_FALSE(f.append("ghij"));  // past 8 bytes: rotates over the link at log.txt.1
    EXPECT_EQ(bytesOf(dir / "victim"), "keep");
    EXPECT_FALSE(fs::is_symlink(dir / "log.txt"));
    EXPECT_FALSE(fs::is_symlink(dir / "log.txt.1"));
    EXPECT_EQ(bytesOf(dir / "log.txt.1"), "abcdef");
    EXPECT_EQ(bytesOf(dir / "log.txt"), "ghij");
}

TEST_F(RotatingFileTest, TheLimitKeepsOnePreviousFileAcrossReopens) {
    for (int run = 0; run < 3; ++run) {  // each run a new process would open the file again
        eng::RotatingFile f(file("j.jsonl"), 100);
        // Each line is 10 bytes, so a file is full after 10 lines and each run rotates. The size
        // found on reopening must count: starting again from zero, a full file would grow to 200
        // bytes before moving to j.jsonl.1.
        for (int i = 0; i < 20; ++i) ASSERT_FALSE(f.append(std::string(9, char('a' + run)) + '\n'));
    }
    EXPECT_LE(fs::file_size(dir / "j.jsonl"), 100u);
    EXPECT_LE(fs::file_size(dir / "j.jsonl.1"), 100u);
    EXPECT_FALSE(fs::exists(dir / "j.jsonl.2"));
    std::string last = bytesOf(dir / "j.jsonl");
    EXPECT_EQ(last.substr(last.size() - 10), "ccccccccc\n");  // the newest lines are in the file itself
}

TEST_F(RotatingFileTest, AFolderOrAPipeAtThePathIsRefused) {
    fs::create_directories(dir / "folder");
    // Opening a pipe for writing normally blocks until a reader comes, and there is none here, so
    // an append that merely opened the path would hang the test.
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(eng::RotatingFile(file(name)).append("x"));
    }
}

TEST_F(RotatingFileTest, TheLogFileIsOpenedWithoutFollowingALinkAndRotates) {
    fs::create_symlink(dir / "victim", dir / "log.txt");
    ASSERT_TRUE(eng::log::openLogFile(file("log.txt"), 64));
    // The checks below need one line in each file. The message has 31 characters, so what the
    // logger adds to it must take two lines past 64 bytes.
    for (int i = 0; i < 10; ++i) eng::log::info("line " + std::to_string(i) + " of the rotating log test");
    eng::log::openLogFile({});
    EXPECT_EQ(bytesOf(dir / "victim"), "keep");
    EXPECT_LE(fs::file_size(dir / "log.txt"), 64u);
    EXPECT_NE(bytesOf(dir / "log.txt").find("line 9 of"), std::string::npos);
    EXPECT_NE(bytesOf(dir / "log.txt.1").find("line 8 of"), std::string::npos);
}

}  // namespace
