// A full disk and a failing device: writes, flushes, links, renames, opens and closes of a
// save fail with ENOSPC or EIO, once or for good. The save never crashes, reports false with
// an error line, and a fresh start loads the save file itself, without falling back: it
// holds the last good record (or the one being saved, when only a step after its rename
// failed); once the fault is gone, saving works again.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/save/SaveFileFormat.h"
#include "game/save/SaveSystem.h"
#include "tests/game/save/faults/FaultFigures.h"
#include "tests/game/save/layers/FaultyFileSystem.h"
#include "tests/support/TestWorld.h"

using eng::LogLevel;
using save_test::Fault;
using save_test::FaultyFileSystem;
using save_test::figures;
using save_test::FsOp;
using save_test::recordFor;

namespace {

struct Injection {
    FsOp op;
    std::size_t skip;  // calls of the op in the save let through first
    bool newRecordPlaced;  // the failure comes after the new record took the save's name
};

constexpr Injection kInjections[] = {
    {FsOp::OpenForWrite, 0, false}, {FsOp::Write, 0, false}, {FsOp::Sync, 0, false},
    {FsOp::Close, 0, false},
    {FsOp::Link, 0, true},    // the backup's temporary name for the current save
    {FsOp::Rename, 0, true},  // that name over the backup
    {FsOp::Rename, 1, false}, // the new record into place
    {FsOp::SyncFolder, 0, true},
};

class InjectedErrorBase : public testing_world::TestWorld {
protected:
    std::string folder() const { return dataPath(); }
    game::SaveData freshStart() {
        game::SaveSystem system;
        system.UseFiles(game::FileManager(folder()));
        log().clear();
        system.LoadAtStart();
        return system.SaveData;
    }
    bool loadedFromSaveFile() { return save_test::loadedFromSaveFile(log()); }
    bool saveLevel(game::SaveSystem& system, int level) {
        system.SaveData = recordFor(level);
        return system.SaveDataToDisk();
    }
};

class InjectedErrors : public InjectedErrorBase,
                       public ::testing::WithParamInterface<std::tuple<Injection, int, bool>> {};

using InjectedErrorsWithoutLinks = InjectedErrorBase;

TEST_P(InjectedErrors, FailedSaveIsReportedAndThePreviousRecordStaysLoadable) {
    auto [injection, error, lasting] = GetParam();
    auto faulty = std::make_shared<FaultyFileSystem>();
    game::SaveSystem system;
    system.UseFiles(game::FileManager(folder(), faulty));
    system.LoadAtStart();
    ASSERT_TRUE(saveLevel(system, 1));
    ASSERT_TRUE(saveLevel(system, 2));

    faulty->inject(Fault{injection.op, error, injection.skip, lasting});
    log().clear();
    EXPECT_FALSE(saveLevel(system, 3));
    EXPECT_FALSE(log().texts(LogLevel::Error).empty());
    auto loaded = freshStart();
    // A lasting rename fault also stops the move into place.
    bool placed = injection.newRecordPlaced && !(lasting && injection.op == FsOp::Rename);
    EXPECT_EQ(loaded.Level, placed ? 3 : 2);
    EXPECT_TRUE(save_test::goodLoad(loaded, 2, 3));
    EXPECT_TRUE(loadedFromSaveFile()) << "the start fell back: " << log().texts(LogLevel::Error).front();

    // A lasting fault fails the next save too; a passing one does not.
    bool next = saveLevel(system, 4);
    EXPECT_EQ(next, !lasting);
    loaded = freshStart();
    EXPECT_TRUE(save_test::goodLoad(loaded, next ? 4 : 2, 4)) << "loaded level " << loaded.Level;
    EXPECT_TRUE(loadedFromSaveFile());

    faulty->heal();
    EXPECT_TRUE(saveLevel(system, 5));
    EXPECT_TRUE(save_test::goodLoad(freshStart(), 5, 5));
    for (const char* leftover : {"/save.mygame.tmp", "/save.mygame.bak.tmp"})
        EXPECT_FALSE(std::filesystem::exists(folder() + leftover)) << leftover;
    figures().injectedErrors += int(faulty->injected());
}

// A file system without hard links: the backup is a copy, and still the previous record.
TEST_F(InjectedErrorsWithoutLinks, BackupIsACopyOfThePreviousRecord) {
    auto faulty = std::make_shared<FaultyFileSystem>();
    faulty->inject(Fault{FsOp::Link, EPERM, 0, true});
    game::SaveSystem system;
    system.UseFiles(game::FileManager(folder(), faulty));
    system.LoadAtStart();
    for (int level : {1, 2, 3}) ASSERT_TRUE(saveLevel(system, level));
    EXPECT_GE(faulty->injected(), 2u);
    std::string backup;
    ASSERT_TRUE(game::FileManager(folder()).LoadFromFile("save.mygame.bak", backup));
    auto parsed = game::ReadSaveText(backup);
    ASSERT_TRUE(parsed.record) << parsed.problem;
    EXPECT_EQ(*parsed.record, recordFor(2));
    EXPECT_EQ(freshStart(), recordFor(3));
    EXPECT_TRUE(loadedFromSaveFile());
}

std::string injectionName(const ::testing::TestParamInfo<std::tuple<Injection, int, bool>>& info) {
    auto [injection, error, lasting] = info.param;
    std::string op(save_test::toString(injection.op));
    for (auto& c : op)
        if (c == '-') c = '_';
    return op + std::to_string(injection.skip) + (error == ENOSPC ? "_ENOSPC" : "_EIO") + (lasting ? "_Lasting" : "_Once");
}

INSTANTIATE_TEST_SUITE_P(Faults, InjectedErrors,
                         ::testing::Combine(::testing::ValuesIn(kInjections), ::testing::Values(ENOSPC, EIO),
                                            ::testing::Bool()),
                         injectionName);

}  // namespace
