// Start-up over every state of the save file and its backup: valid, empty, truncated at
// every length, with a flipped byte at every position, missing, or a folder in its place.
// The right copy (or the defaults) loads, with exactly one error line saying which, and the
// next save never puts a damaged file over the good backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "game/save/SaveFileFormat.h"
#include "game/save/SaveSystem.h"
#include "tests/support/TestWorld.h"

using eng::LogLevel;
using game::SaveData;
using game::SaveSystem;

namespace {

// Starts a save system over 36 pairs of states for the save file and its backup. A state expands
// into one or more concrete contents, which are placed on disk before a fresh system loads them.
// The expected error line is built from the same reader the game uses, so the test fixes which
// copy is chosen and how it is reported, not the parser's wording. The first variant of a pair
// then goes on to one more save, after which both files are compared with what they should hold.
enum class State { Valid, Empty, Truncated, Flipped, Missing, Folder };
constexpr State kStates[] = {State::Valid, State::Empty, State::Truncated, State::Flipped, State::Missing, State::Folder};

const char* name(State s) {
    // Indexed by the enum's value, so the order must match State.
    constexpr const char* names[] = {"Valid", "Empty", "Truncated", "Flipped", "Missing", "Folder"};
    return names[int(s)];
}

// Levels 7 and 6 give different levels, coins and counters, and the sound switch differs from the
// default, so a loaded record shows whether it came from the save, the backup or neither.
SaveData record(int level) {
    SaveData d;
    d.Level = level;
    d.Coin = level * 100;
    d.IsSound = false;
    d.LevelByGameTypes[0] = level;
    d.LevelByGameTypes[6] = 1;
    return d;
}

// What lies at a file name: its bytes, or nothing, or a folder.
struct Content {
    // No value means there is no file; an empty string means a file of zero bytes.
    std::optional<std::string> bytes;
    bool folder = false;
};

std::vector<Content> variants(State s, const std::string& good) {
    std::vector<Content> out;
    switch (s) {
        case State::Valid: out.push_back({good}); break;
        case State::Empty: out.push_back({std::string()}); break;
        case State::Truncated:
            // Lengths 0 and good.size() are left out because they are the Empty and Valid states.
            for (std::size_t n = 1; n < good.size(); ++n) out.push_back({good.substr(0, n)});
            break;
        case State::Flipped:
            for (std::size_t i = 0; i < good.size(); ++i) {
                std::string t = good;
                // The text is plain ASCII, so setting the top bit leaves a lone byte that is
                // invalid UTF-8 wherever it lands. Flipping a low bit could go unnoticed: '7'
                // (0x37) would become '6' (0x36), still a valid save.
                t[i] = char(t[i] ^ 0x80);
                out.push_back({t});
            }
            break;
        case State::Missing: out.push_back({}); break;
        case State::Folder: out.push_back({std::nullopt, true}); break;
    }
    return out;
}

std::string problemOf(const Content& c) {
    // Tested first because a folder has no bytes either and would otherwise be reported as
    // missing.
    if (c.folder) return "is a folder";
    if (!c.bytes) return "is missing";
    return game::ReadSaveText(*c.bytes).problem;
}

class SaveStartStates : public testing_world::TestWorld,
                        public ::testing::WithParamInterface<std::tuple<State, State>> {
protected:
    std::string path(const std::string& n) const { return dataPath() + "/" + n; }
    void place(const std::string& n, const Content& c) {
        // Clears what the previous round left, be it a file or a folder; a missing path is no
        // error.
        std::filesystem::remove_all(path(n));
        if (c.folder) std::filesystem::create_directory(path(n));
        else if (c.bytes) std::ofstream(path(n), std::ios::binary) << *c.bytes;
    }
    std::optional<std::string> read(const std::string& n) const {
        // A folder reads as no value, just like a missing file, which matches the bytes field of
        // both kinds of Content.
        if (!std::filesystem::is_regular_file(path(n))) return std::nullopt;
        std::ifstream in(path(n), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    SaveSystem startedSystem() {
        SaveSystem s;
        // The files must be set before loading, so that the start reads the test's data folder.
        s.UseFiles(game::FileManager(dataPath()));
        s.LoadAtStart();
        return s;
    }

    const std::string saveText = game::WriteSaveText(record(7));
    const std::string backupText = game::WriteSaveText(record(6));
};

TEST_P(SaveStartStates, LoadsTheRightCopyWithOneErrorLine) {
    auto [saveState, backupState] = GetParam();
    auto saves = variants(saveState, saveText);
    auto backups = variants(backupState, backupText);
    // Variants are paired by index and the shorter list wraps around, so this is not the full
    // cross product. With a truncated save and a valid backup, the single backup is placed again
    // for each cut length.
    std::size_t rounds = std::max(saves.size(), backups.size());
    for (std::size_t i = 0; i < rounds; ++i) {
        const Content& save = saves[i % saves.size()];
        const Content& backup = backups[i % backups.size()];
        SCOPED_TRACE("variant " + std::to_string(i));
        place("save.mygame", save);
        place("save.mygame.bak", backup);
        log().clear();

        SaveSystem s = startedSystem();

        auto errors = log().texts(LogLevel::Error);
        std::string savePath = path("save.mygame"), backupPath = path("save.mygame.bak");
        // A valid save settles the matter whatever the backup is: even a damaged backup leaves the
        // log empty.
        if (saveState == State::Valid) {
            EXPECT_EQ(s.SaveData, record(7));
            EXPECT_TRUE(log().lines().empty());
        } else if (backupState == State::Valid) {
            EXPECT_EQ(s.SaveData, record(6));
            EXPECT_EQ(errors, std::vector<std::string>{"Save file " + savePath + " " + problemOf(save) +
                                                       "; loaded the backup " + backupPath});
        } else if (saveState == State::Missing && backupState == State::Missing) {  // a first start
            EXPECT_EQ(s.SaveData, SaveData{});
            EXPECT_TRUE(errors.empty());
            // A first start writes the defaults to disk at once.
            EXPECT_EQ(read("save.mygame"), game::WriteSaveText(SaveData{}));
        } else {
            EXPECT_EQ(s.SaveData, SaveData{});
            EXPECT_EQ(errors, std::vector<std::string>{"Save file " + savePath + " " + problemOf(save) +
                                                       " and the backup " + backupPath + " " + problemOf(backup) +
                                                       "; starting from defaults"});
            EXPECT_TRUE(log().contains(LogLevel::Info, "Init data successful"));
        }
        // The first start is excluded because it writes to the folder itself.
        if (saveState != State::Missing || backupState != State::Missing) {
            EXPECT_EQ(read("save.mygame.bak"), backup.bytes) << "start-up must not touch the backup";
        }

        if (i > 0) continue;  // one follow-up save per pair of states is enough
        // No earlier record has one coin (they have 700, 600 or 0), so the new text differs from
        // what was on disk.
        s.SaveData.Coin = 1;
        std::string next = game::WriteSaveText(s.SaveData);
        // A folder at the backup name blocks the backup, not the save.
        bool backupBlocked = saveState == State::Valid && backupState == State::Folder;
        EXPECT_EQ(s.SaveDataToDisk(), saveState != State::Folder && !backupBlocked);
        if (saveState == State::Folder) continue;
        // Holds for a blocked backup too: the call returns false, yet the new record is in place.
        EXPECT_EQ(read("save.mygame"), next);
        if (saveState == State::Valid && !backupBlocked) {
            // The save that was on disk before this call has become the backup.
            EXPECT_EQ(read("save.mygame.bak"), saveText);
        } else if (backupState == State::Valid) {
            EXPECT_EQ(read("save.mygame.bak"), backupText) << "the good backup was replaced";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SaveTimesBackup, SaveStartStates,
                         ::testing::Combine(::testing::ValuesIn(kStates), ::testing::ValuesIn(kStates)),
                         [](const auto& info) {
                             // Gives names such as SaveEmptyBackupValid.
                             return std::string("Save") + name(std::get<0>(info.param)) + "Backup" +
                                    name(std::get<1>(info.param));
                         });

}  // namespace
