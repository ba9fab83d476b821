// Crashes: a child process runs an app life (start-up, then saves of rising levels) and is
// killed at every file operation of it, part way through its writes, and at random points
// of a long loop of saves. After each death a fresh start must load the last save the
// child was told succeeded, or a later one, and always a whole record; and once the save
// file held a whole record, it still does: the start loads it without falling back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "game/save/SaveFileFormat.h"
#include "game/save/SaveSystem.h"
#include "tests/game/save/faults/FaultFigures.h"
#include "tests/game/save/faults/KillingFileSystem.h"
#include "tests/support/TestWorld.h"

using save_test::figures;
using save_test::KillPlan;
using save_test::recordFor;

namespace {

struct Message {
    std::int32_t level;
    std::int32_t succeeded;  // 0: about to save it, 1: the save returned true
};

// What the parent learnt from one life.
struct Life {
    int lastSucceeded = -1;
    int lastAttempted = -1;
    bool killed = false;
};

// One app life: start-up, then `saves` saves, each of the next level's record.
std::size_t live(const std::string& folder, std::optional<KillPlan> plan, int saves, int tellFd) {
    auto layer = std::make_shared<save_test::KillingFileSystem>(plan);
    game::SaveSystem system;
    system.UseFiles(game::FileManager(folder, layer));
    system.LoadAtStart();
    int level = system.SaveData.Level;
    for (int i = 0; i < saves; ++i) {
        system.SaveData = recordFor(++level);
        Message m{level, 0};
        if (tellFd >= 0) (void)!::write(tellFd, &m, sizeof m);
        m.succeeded = system.SaveDataToDisk() ? 1 : 0;
        if (tellFd >= 0 && m.succeeded) (void)!::write(tellFd, &m, sizeof m);
    }
    return layer->operations();
}

Life liveInChild(const std::string& folder, KillPlan plan, int saves) {
    int fds[2];
    if (::pipe(fds) != 0) ADD_FAILURE() << "pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        live(folder, plan, saves, fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    Life life;
    Message m{};
    while (::read(fds[0], &m, sizeof m) == sizeof m) {
        life.lastAttempted = std::max(life.lastAttempted, int(m.level));
        if (m.succeeded) life.lastSucceeded = std::max(life.lastSucceeded, int(m.level));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    life.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!life.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ADD_FAILURE() << "child ended oddly: " << status;
    return life;
}

game::SaveData freshStart(const std::string& folder, eng::LogCapture& log) {
    log.clear();
    game::SaveSystem system;
    system.UseFiles(game::FileManager(folder));
    system.LoadAtStart();
    return system.SaveData;
}

class KillDuringSave : public testing_world::TestWorld {
protected:
    std::string folder() const { return dataPath() + "/data"; }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder() + "/" + name, std::ios::binary) << text;
    }
    void reset() {
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
    }
    // Kills a life at every operation it makes (and part way through every write), each
    // time from the same starting files made by `arrange`, whose best record is `floor`.
    // `wholeSaveFile`: the starting save file is a whole record.
    void killAtEveryOperation(void (KillDuringSave::*arrange)(), int floor, int saves, bool wholeSaveFile) {
        reset();
        (this->*arrange)();
        std::size_t total = live(folder(), std::nullopt, saves, -1);
        for (std::size_t op = 0; op < total; ++op) {
            for (bool midWrite : {false, true}) {
                reset();
                (this->*arrange)();
                Life life = liveInChild(folder(), KillPlan{op, midWrite, 0.5}, saves);
                if (midWrite && !life.killed) continue;  // not a write: same as the plain kill
                EXPECT_TRUE(life.killed) << "op " << op;
                figures().killPoints += life.killed;
                auto loaded = freshStart(folder(), log());
                int lastGood = std::max(floor, life.lastSucceeded);
                EXPECT_TRUE(save_test::goodLoad(loaded, lastGood, std::max(lastGood, life.lastAttempted)))
                    << "killed at op " << op << (midWrite ? " mid-write" : "") << ": loaded level " << loaded.Level
                    << ", last success " << lastGood;
                if (wholeSaveFile || life.lastSucceeded >= 0) {
                    EXPECT_TRUE(save_test::loadedFromSaveFile(log()))
                        << "killed at op " << op << (midWrite ? " mid-write" : "") << ": the start fell back";
                }
            }
        }
    }

public:  // the starting files, named by member pointer from the tests
    void firstStart() {}
    void established() {
        write("save.mygame", game::WriteSaveText(recordFor(3)));
        write("save.mygame.bak", game::WriteSaveText(recordFor(2)));
        write("save.mygame.bak.tmp", "left by an earlier crash");
    }
    void damagedSave() {
        write("save.mygame", game::WriteSaveText(recordFor(6)).substr(0, 20));
        write("save.mygame.bak", game::WriteSaveText(recordFor(5)));
    }
    void halfMoved() {  // a crash between the two moves of an older version of the save
        write("save.mygame.bak", game::WriteSaveText(recordFor(4)));
        write("save.mygame.tmp", game::WriteSaveText(recordFor(5)));
    }
};

TEST_F(KillDuringSave, AtEveryOperationOfAFirstStart) {
    killAtEveryOperation(&KillDuringSave::firstStart, 0, 2, false);
}
TEST_F(KillDuringSave, AtEveryOperationOfSavesOverAnEstablishedSave) {
    killAtEveryOperation(&KillDuringSave::established, 3, 2, true);
}
TEST_F(KillDuringSave, AtEveryOperationAfterStartingFromTheBackup) {
    killAtEveryOperation(&KillDuringSave::damagedSave, 5, 2, false);
}
TEST_F(KillDuringSave, AtEveryOperationAfterACrashBetweenTheMoves) {
    killAtEveryOperation(&KillDuringSave::halfMoved, 4, 2, false);
}

TEST_F(KillDuringSave, AtRandomPointsOfALongLoopOfSaves) {
    reset();
    std::mt19937 random(20261223);
    int lastGood = 0, lastAttempted = 0;
    bool saved = false;  // a save succeeded: the save file holds a whole record from then on
    for (int round = 0; round < 120; ++round) {
        std::size_t op = std::uniform_int_distribution<std::size_t>(0, 60)(random);
        double fraction = std::uniform_real_distribution<double>(0, 1)(random);
        Life life = liveInChild(folder(), KillPlan{op, random() % 3 == 0, fraction}, 5);
        figures().killPoints += life.killed;
        lastGood = std::max(lastGood, life.lastSucceeded);
        lastAttempted = std::max({lastAttempted, lastGood, life.lastAttempted});
        saved = saved || life.lastSucceeded >= 0;
        auto loaded = freshStart(folder(), log());
        ASSERT_TRUE(save_test::goodLoad(loaded, lastGood, lastAttempted))
            << "round " << round << ": loaded level " << loaded.Level << ", last success " << lastGood;
        if (saved) {
            ASSERT_TRUE(save_test::loadedFromSaveFile(log())) << "round " << round << ": the start fell back";
        }
    }
    EXPECT_GT(lastGood, 20);  // the loop made progress between the crashes
}

}  // namespace
