// The file helpers: what each operation does in the data folder, and the one error line
// (full path, error) with a false result for every failure of the file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/save/FileManager.h"
#include "tests/game/save/layers/FaultyFileSystem.h"
#include "tests/support/TestWorld.h"

using eng::LogLevel;
using game::FileManager;
using save_test::Fault;
using save_test::FaultyFileSystem;
using save_test::FsOp;

namespace {

// Exercises the file manager against a real data folder and checks its result, the files on disk
// and the log together. The fixture prepares and inspects files with standard streams rather than
// through the manager, so a fault in one operation cannot be hidden by another. The parameterised
// half puts a fault-injecting layer under a second manager, makes one operation fail per case, and
// compares the whole error log with a single expected line built from the test's own paths.
class FileManagerTest : public testing_world::TestWorld {
protected:
    std::string path(const std::string& name) const { return dataPath() + "/" + name; }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes it,
    // so the bytes are in the file before the next line of a test runs.
    void put(const std::string& name, const std::string& text) { std::ofstream(path(name), std::ios::binary) << text; }
    std::string text(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<std::string> errors() { return log().texts(LogLevel::Error); }

    // The base class is constructed before this member, so dataPath() can already be called in the
    // initializer.
    FileManager files{dataPath()};
};

TEST_F(FileManagerTest, IsExistsIsTrueOnlyForFiles) {
    put("a", "x");
    // The path does exist, so a plain existence check would answer true here; the test demands a
    // regular file.
    std::filesystem::create_directory(path("dir"));
    EXPECT_TRUE(files.IsExists("a"));
    EXPECT_FALSE(files.IsExists("dir"));
    EXPECT_FALSE(files.IsExists("missing"));
    EXPECT_TRUE(errors().empty());
}

TEST_F(FileManagerTest, WriteCreatesAndOverwritesAndLoadReadsTheWholeFile) {
    // The first text has 18 bytes and the second 4 in UTF-8, so an overwrite that did not truncate
    // would leave a visible tail.
    EXPECT_TRUE(files.WriteToFile("f", "first, longer text"));
    EXPECT_TRUE(files.WriteToFile("f", "Zoë"));
    EXPECT_EQ(text("f"), "Zoë");
    // Starting from old content shows that loading replaces the string instead of appending to it.
    std::string result = "stale";
    EXPECT_TRUE(files.LoadFromFile("f", result));
    EXPECT_EQ(result, "Zoë");
    std::string big(100000, 'q');
    EXPECT_TRUE(files.WriteToFile("big", big));
    EXPECT_TRUE(files.LoadFromFile("big", result));
    EXPECT_EQ(result, big);
    EXPECT_TRUE(errors().empty());
}

TEST_F(FileManagerTest, LoadOfAMissingFileLogsTheReadFailureAndGivesEmptyText) {
    // A failed load must also clear the output, so a caller that ignores the result does not go on
    // with old text.
    std::string result = "stale";
    EXPECT_FALSE(files.LoadFromFile("nothing", result));
    EXPECT_EQ(result, "");
    EXPECT_EQ(errors(), std::vector<std::string>{"Failed to read from " + path("nothing") +
                                                 " with exception No such file or directory"});
}

TEST_F(FileManagerTest, DeleteOfAMissingFileSucceedsSilently) {
    put("a", "x");
    EXPECT_TRUE(files.DeleteFile("a"));
    EXPECT_FALSE(std::filesystem::exists(path("a")));
    EXPECT_TRUE(files.DeleteFile("a"));
    // Looks at the whole log, not just the errors, so a note at another level about the missing
    // file would fail too.
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(FileManagerTest, DeleteOfAFolderFails) {
    // The folder is empty, so std::filesystem::remove would delete it; DeleteFile has to refuse it
    // with an error.
    std::filesystem::create_directory(path("dir"));
    EXPECT_FALSE(files.DeleteFile("dir"));
    EXPECT_EQ(errors(), std::vector<std::string>{"Failed to delete file " + path("dir") + " with exception Is a directory"});
}

TEST_F(FileManagerTest, MoveReplacesAnExistingDestination) {
    put("a", "new");
    put("b", "old");
    EXPECT_TRUE(files.MoveFile("a", "b"));
    EXPECT_EQ(text("b"), "new");
    EXPECT_FALSE(std::filesystem::exists(path("a")));
}

TEST_F(FileManagerTest, MoveOfAMissingSourceFailsAndKeepsTheDestination) {
    put("b", "kept");
    EXPECT_FALSE(files.MoveFile("a", "b"));
    // The destination must survive, which rules out deleting it before the source is known to
    // exist.
    EXPECT_EQ(text("b"), "kept");
    EXPECT_EQ(errors(), std::vector<std::string>{"Failed to move file from " + path("a") + " to " + path("b") +
                                                 " with exception No such file or directory"});
}

TEST_F(FileManagerTest, DeleteAllDataEmptiesTheFolderButKeepsIt) {
    put("a", "x");
    // A file two folders down makes the test fail if the deletion is not recursive.
    std::filesystem::create_directories(path("sub/deeper"));
    put("sub/deeper/f", "y");
    EXPECT_FALSE(files.DeleteAllData());
    EXPECT_TRUE(std::filesystem::is_directory(dataPath()));
    EXPECT_TRUE(std::filesystem::is_empty(dataPath()));
}

// The expected line holds placeholders because the parameter table is built before a fixture
// exists to supply the data folder.
struct FailingOp {
    const char* name;
    FsOp op;
    int error;
    std::string expected;  // {p}, {q}: full paths of "f" and "g"; {d}: the data folder
};

class FileManagerFailures : public FileManagerTest, public ::testing::WithParamInterface<FailingOp> {
protected:
    // Each key is three characters long, hence the 3 in replace. The search restarts from the
    // beginning after a replacement, so a path that contained its own key would loop forever. With
    // data folder /d, "{p} to {q}" becomes "/d/f to /d/g".
    std::string expand(std::string s) {
        for (auto [key, value] : {std::pair{"{p}", path("f")}, std::pair{"{q}", path("g")}, std::pair{"{d}", dataPath()}})
            for (auto at = s.find(key); at != std::string::npos; at = s.find(key)) s.replace(at, 3, value);
        return s;
    }
};

TEST_P(FileManagerFailures, EachFailureIsOneErrorLineAndAFalseResult) {
    // The file exists so that a read, move or delete fails through the injected error and not
    // because its source is absent.
    put("f", "before");
    auto faulty = std::make_shared<FaultyFileSystem>();
    faulty->inject({GetParam().op, GetParam().error});
    FileManager failing(dataPath(), faulty);
    std::string out;
    bool ok = true;
    switch (GetParam().op) {
        case FsOp::Exists: ok = failing.IsExists("f"); break;
        case FsOp::Remove: ok = failing.DeleteFile("f"); break;
        case FsOp::ReadFile: ok = failing.LoadFromFile("f", out); break;
        case FsOp::Rename: ok = failing.MoveFile("f", "g"); break;
        case FsOp::SyncFolder: ok = failing.SyncFolder(); break;
        // Open, write, sync and close are four steps of one WriteToFile call, so they share this
        // arm and the same "Failed to write to" wording.
        default: ok = failing.WriteToFile("f", "after"); break;
    }
    EXPECT_FALSE(ok);
    // Shows that the false result came from the injected fault and that it struck exactly once.
    EXPECT_EQ(faulty->injected(), 1u);
    EXPECT_EQ(errors(), std::vector<std::string>{expand(GetParam().expected)});
}

// The name field becomes the test's suffix, so it may hold just letters, digits and underscores,
// as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Ops, FileManagerFailures,
    ::testing::Values(
        FailingOp{"Open", FsOp::OpenForWrite, ENOSPC, "Failed to write to {p} with exception No space left on device"},
        FailingOp{"Write", FsOp::Write, ENOSPC, "Failed to write to {p} with exception No space left on device"},
        FailingOp{"Fsync", FsOp::Sync, EIO, "Failed to write to {p} with exception Input/output error"},
        FailingOp{"Close", FsOp::Close, EIO, "Failed to write to {p} with exception Input/output error"},
        FailingOp{"Exists", FsOp::Exists, EIO, "Failed to exists file {p} with exception Input/output error"},
        FailingOp{"Delete", FsOp::Remove, EIO, "Failed to delete file {p} with exception Input/output error"},
        FailingOp{"Read", FsOp::ReadFile, EIO, "Failed to read from {p} with exception Input/output error"},
        FailingOp{"Move", FsOp::Rename, ENOSPC, "Failed to move file from {p} to {q} with exception No space left on device"},
        FailingOp{"SyncFolder", FsOp::SyncFolder, EIO, "Failed to sync folder {d} with exception Input/output error"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
