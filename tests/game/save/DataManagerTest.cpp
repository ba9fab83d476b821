// The save record's owner in a running world: the first start, saving on demand and on the
// app's pause, focus loss and quit, a second launch, and the reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "game/save/DataManager.h"
#include "game/save/SaveFileFormat.h"
#include "tests/game/save/layers/FaultyFileSystem.h"
#include "tests/support/TestWorld.h"

using eng::LogLevel;
using game::DataManager;
using game::SaveData;

namespace {

// Runs the data manager against real files in the test's data folder and compares what is on disk
// with the record in memory. The start helper creates a manager in the current scene, while
// restart relaunches the app on the same folder, so whatever the new manager holds must have come
// from the files. Disk faults are simulated by giving the save system another file system before
// the manager starts. The file helpers return the raw text, which is compared with the output of
// WriteSaveText.
class DataManagerTest : public testing_world::TestWorld {
protected:
    void SetUp() override { makeScene(); }

    // Some tests read the record straight after this call without running a frame, so loading has
    // to be finished when addComponent returns.
    DataManager& start() { return make("Data").addComponent<DataManager>(); }
    // A second launch of the app on the same data folder.
    DataManager& restart() {
        // The relaunch must come before the new scene. Afterwards, work with the manager returned
        // here, not with one from the earlier launch.
        relaunch();
        makeScene();
        return start();
    }
    std::optional<std::string> file(const std::string& name) const {
        std::string p = dataPath() + "/" + name;
        // A missing file gives no value and an empty file gives an empty string; the tests need
        // the difference, as the first backup exists but is empty.
        if (!std::filesystem::is_regular_file(p)) return std::nullopt;
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::optional<std::string> saveFile() const { return file("save.mygame"); }
    std::optional<std::string> backupFile() const { return file("save.mygame.bak"); }
};

TEST_F(DataManagerTest, FirstStartWritesTheDefaultsAndAnEmptyBackup) {
    DataManager& dm = start();
    EXPECT_EQ(DataManager::I(), &dm);
    EXPECT_EQ(dm.SaveData(), SaveData{});
    // Both calls must return the same object, because the tests change the record in place through
    // this reference.
    EXPECT_EQ(&dm.SaveData(), &dm.SaveData());
    EXPECT_EQ(log().texts(LogLevel::Info), std::vector<std::string>{"Init data successful"});
    EXPECT_TRUE(log().texts(LogLevel::Error).empty());
    EXPECT_EQ(saveFile(), game::WriteSaveText(SaveData{}));
    EXPECT_EQ(backupFile(), "");
    // The temporary file used while writing must not be left behind.
    EXPECT_FALSE(file("save.mygame.tmp"));
}

TEST_F(DataManagerTest, EachSaveMovesThePreviousOneToTheBackup) {
    DataManager& dm = start();
    // Copied before the next save replaces it. The defaults move to the backup on the first save,
    // and the text with Level 1 moves there on the second.
    std::string first = *saveFile();
    dm.SaveData().Level = 1;
    dm.SaveData().LevelByGameTypes[0] = 1;
    ASSERT_TRUE(dm.Save());
    EXPECT_EQ(backupFile(), first);
    std::string second = *saveFile();
    EXPECT_EQ(second, game::WriteSaveText(dm.SaveData()));
    dm.SaveData().Coin = 25;
    ASSERT_TRUE(dm.Save());
    EXPECT_EQ(backupFile(), second);

    DataManager& again = restart();
    EXPECT_EQ(again.SaveData().Coin, 25);
    EXPECT_EQ(again.SaveData().LevelByGameTypes[0], 1);
    EXPECT_TRUE(log().texts(LogLevel::Error).empty());
}

// One app notice and whether it should write the record; the lambdas capture nothing, so they fit
// a plain function pointer.
struct Notice {
    const char* name;
    void (*send)(eng::World&);
    bool saves;
};

class DataManagerNotices : public DataManagerTest, public ::testing::WithParamInterface<Notice> {};

TEST_P(DataManagerNotices, SavesOnPauseFocusLossAndQuitOnly) {
    DataManager& dm = start();
    frame();
    dm.SaveData().Coin = 99;  // a change made in place, not saved yet
    GetParam().send(world());
    frame();
    // The file matches the live record only if the coin change was written. For Resume and
    // FocusGained it must still hold the old text, so the comparison has to be false.
    EXPECT_EQ(saveFile() == game::WriteSaveText(dm.SaveData()), GetParam().saves);
}

INSTANTIATE_TEST_SUITE_P(
    AppNotices, DataManagerNotices,
    ::testing::Values(Notice{"Pause", [](eng::World& w) { w.notifyPause(true); }, true},
                      Notice{"Resume", [](eng::World& w) { w.notifyPause(false); }, false},
                      Notice{"FocusLost", [](eng::World& w) { w.notifyFocus(false); }, true},
                      Notice{"FocusGained", [](eng::World& w) { w.notifyFocus(true); }, false},
                      Notice{"Quit", [](eng::World& w) { w.notifyQuit(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataManagerTest, AfterDeleteDataNoSaveOfTheRunWritesAndTheNextStartIsFresh) {
    DataManager& dm = start();
    dm.SaveData().Level = 4;
    ASSERT_TRUE(dm.Save());
    log().clear();

    dm.DeleteData();
    EXPECT_TRUE(log().contains(LogLevel::Info, "Clear data successful"));
    EXPECT_EQ(dm.SaveData().Level, 4);  // the live record is kept
    EXPECT_FALSE(saveFile());
    EXPECT_FALSE(backupFile());
    EXPECT_FALSE(dm.Save());
    world().notifyPause(true);
    frame();
    EXPECT_FALSE(saveFile());
    EXPECT_FALSE(backupFile());
    // Two equal errors: one from the direct Save call and one from the pause notice, which tries
    // to save as usual and is refused as well.
    EXPECT_EQ(log().texts(LogLevel::Error),
              std::vector<std::string>(2, "Failed to save to " + dataPath() + "/save.mygame: the data was cleared in this run"));

    log().clear();
    // The refusal lasts only for the run that cleared the data; a new launch starts from the
    // defaults and can write again.
    DataManager& fresh = restart();
    EXPECT_EQ(fresh.SaveData(), SaveData{});
    EXPECT_TRUE(log().contains(LogLevel::Info, "Init data successful"));
    EXPECT_TRUE(log().texts(LogLevel::Error).empty());
}

TEST_F(DataManagerTest, DeleteDataReportsClearedEvenWhenTheDeleteFails) {
    // The test keeps a shared pointer to the file system so that it can inject faults after the
    // save system has started using it.
    auto faulty = std::make_shared<save_test::FaultyFileSystem>();
    auto& system = world().assets().get<game::SaveSystem>("SaveSystem");
    // Has to happen before start, because the manager loads and writes its files while starting.
    system.UseFiles(game::FileManager(dataPath(), faulty));
    DataManager& dm = start();
    faulty->inject({save_test::FsOp::Remove, EIO, 0, true});
    dm.DeleteData();
    EXPECT_TRUE(log().contains(LogLevel::Info, "Clear data successful"));
    EXPECT_TRUE(log().contains(LogLevel::Error, "Failed to delete file " + dataPath() +
                                                    "/save.mygame with exception Input/output error"));
    // The record survives the failed delete, yet saving stays blocked for the rest of the run.
    EXPECT_TRUE(saveFile());
    EXPECT_FALSE(dm.Save());
}

TEST_F(DataManagerTest, AFullDiskFailsTheSaveAndKeepsThePreviousRecord) {
    auto faulty = std::make_shared<save_test::FaultyFileSystem>();
    world().assets().get<game::SaveSystem>("SaveSystem").UseFiles(game::FileManager(dataPath(), faulty));
    DataManager& dm = start();
    dm.SaveData().Level = 3;
    ASSERT_TRUE(dm.Save());
    log().clear();
    // Injected only after Level 3 has been saved, so there is a good record to lose.
    faulty->inject({save_test::FsOp::Write, ENOSPC});
    dm.SaveData().Level = 4;
    EXPECT_FALSE(dm.Save());
    EXPECT_EQ(log().texts(LogLevel::Error), std::vector<std::string>{"Failed to write to " + dataPath() +
                                                                     "/save.mygame.tmp with exception No space left on device"});
    EXPECT_FALSE(file("save.mygame.tmp"));
    // The write failed on the temporary file, so the real save file was never replaced and still
    // holds Level 3.
    EXPECT_EQ(restart().SaveData().Level, 3);
}

TEST_F(DataManagerTest, ASecondManagerDestroysItselfAndKeepsTheFirstRecord) {
    DataManager& first = start();
    // Left unsaved on purpose: if the second manager loaded the file over the shared record, the 7
    // would be lost.
    first.SaveData().Coin = 7;
    log().clear();
    start();
    // Gives the duplicate a frame in which to be destroyed before the first manager is checked.
    frame();
    EXPECT_EQ(DataManager::I(), &first);
    EXPECT_EQ(DataManager::I()->SaveData().Coin, 7);
    EXPECT_TRUE(log().lines().empty());  // the duplicate loaded nothing
}

}  // namespace
