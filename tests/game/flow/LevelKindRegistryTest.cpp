// The level-kind contract: content read once a run, a build per scene load, the start
// handed what the build made and the result to report through.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/flow/LevelInfoSO.h"
#include "game/flow/LevelKindRegistry.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs a level-kind registry with a fake Maze kind whose builder and starter record what they are
// handed. SetUp registers the kind, the tests ask the registry for builds and starts, and the
// recorded fields show which callbacks ran and with what. The load counter and the failure switch
// are static, so they outlive a test and have to be reset before the next one.
struct CountedContent {
    static inline int loads = 0;  // test probe: how often the file was read
    static inline bool bad = false;
    int value = 0;
    static std::optional<CountedContent> Load(const std::string& path, std::string& error) {
        ++loads;
        if (bad) {
            error = path + ": broken on purpose";
            return std::nullopt;
        }
        return CountedContent{42};
    }
};

class LevelKindRegistryTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        CountedContent::loads = 0;
        CountedContent::bad = false;
        // Registering does not read the content yet: the second test sets `bad` after this call
        // and still gets the failure.
        game::registerLevelKind<CountedContent>(
            world(), game::TypeLevel::Maze, "maze.json",
            [this](eng::World& w, const CountedContent& c) {
                builtWith = c.value;
                auto& root = w.createObject("Maze Root");
                root.setActive(false);
                return &root;
            },
            [this](eng::GameObject& root, const game::LevelStart& s) {
                startedRoot = &root;
                startedCounter = s.counter;
                // The win is reported before the callback returns, while the LevelResult local to
                // start() is still alive.
                s.win();
            });
        record.TypeLevel = game::TypeLevel::Maze;
    }
    game::LevelKindRegistrySO& kinds() { return game::levelKinds(world()); }
    // Returns the registry's answer: true once the starter ran, false when the content could not
    // be loaded.
    bool start(int counter) {
        game::LevelResult result([this] { ++wins; }, [this] { ++losses; });
        return kinds().Start(game::LevelStart{world(), record, counter, false, result});
    }

    // `startedCounter` begins at -1 so that a start with counter 0 would still be visible.
    game::LevelInfoSO record;
    int builtWith = 0, startedCounter = -1, wins = 0, losses = 0;
    eng::GameObject* startedRoot = nullptr;
};

TEST_F(LevelKindRegistryTest, ContentIsReadOnceARunAndEachSceneLoadBuildsAgain) {
    makeScene("Gameplay");
    eng::GameObject* first = kinds().Build(world(), game::TypeLevel::Maze);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf()) << "built inactive";
    EXPECT_EQ(kinds().Build(world(), game::TypeLevel::Maze), first) << "built once per scene";
    EXPECT_EQ(builtWith, 42);

    // The unload is asynchronous, so the scene's root is forgotten only after the next frame.
    world().scenes().unloadSceneAsync("Gameplay");
    frame();
    EXPECT_EQ(kinds().Built(game::TypeLevel::Maze), nullptr) << "gone with its scene";
    makeScene("Gameplay");
    // No Build call comes first here: Start makes the missing root itself.
    ASSERT_TRUE(start(3));
    EXPECT_NE(startedRoot, nullptr);
    EXPECT_EQ(startedRoot, kinds().Built(game::TypeLevel::Maze)) << "the start gets what the new build made";
    EXPECT_EQ(startedCounter, 3);
    EXPECT_EQ(wins, 1) << "the level reports through the result it was handed";
    EXPECT_EQ(CountedContent::loads, 1) << "the content file is read once a run";
}

TEST_F(LevelKindRegistryTest, BadContentIsOneErrorLineARunAndNothingStarts) {
    CountedContent::bad = true;
    makeScene();
    EXPECT_FALSE(start(0));
    EXPECT_FALSE(start(1));
    // A failed load is remembered, so the second start does not read the file again.
    EXPECT_EQ(CountedContent::loads, 1);
    EXPECT_EQ(log().texts(eng::LogLevel::Error).size(), 3u) << "the content once, then each start that could not be made";
    auto errors = log().texts(eng::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // The leading slash shows that the registered file name reaches Load with a folder in front.
    EXPECT_NE(errors[0].find("/maze.json: broken on purpose"), std::string::npos) << errors[0];
    EXPECT_EQ(startedRoot, nullptr);
}

}  // namespace
