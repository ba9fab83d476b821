/*
 * Checks the shared table of haptic presets and the list of plays that a Haptics object keeps.
 * Each test that plays something builds its own object, so no records carry over between tests.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"

namespace {

TEST(Haptics, SixNamedPresetsWithSanePatterns) {
    ASSERT_EQ(eng::Haptics::presets().size(), 6u);
    for (const auto& p : eng::Haptics::presets()) {
        // Compares addresses, so find must return the table's own entry, and a name used twice
        // would fail at its second entry.
        EXPECT_EQ(eng::Haptics::find(p.name), &p);
        EXPECT_GT(p.seconds, 0.f) << p.name;
        EXPECT_LE(p.seconds, 0.5f) << p.name;
        EXPECT_GT(p.strength, 0.f) << p.name;
        EXPECT_LE(p.strength, 1.f) << p.name;
    }
    EXPECT_GT(eng::Haptics::find("HeavyImpact")->strength, eng::Haptics::find("LightImpact")->strength);
}

TEST(Haptics, RecordsWhatItPlaysAndRefusesUnknownNames) {
    eng::LogCapture log;
    eng::Haptics h;
    EXPECT_TRUE(h.play("LightImpact", 3));
    EXPECT_FALSE(h.play("Rumble", 4));
    EXPECT_TRUE(h.play("Failure", 9));
    EXPECT_EQ(h.played(), (std::vector<eng::Haptics::Played>{{"LightImpact", 3}, {"Failure", 9}}));
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "Haptics: unknown preset \"Rumble\""));
}

TEST(Haptics, KeepsOnlyTheNewestRecords) {
    eng::Haptics h;
    // Frames 0 to kMaxRecorded + 9 are played, so the ten oldest fall out and frame 10 leads.
    for (std::uint64_t f = 0; f < eng::Haptics::kMaxRecorded + 10; ++f) h.play("Success", f);
    ASSERT_EQ(h.played().size(), eng::Haptics::kMaxRecorded);
    EXPECT_EQ(h.played().front().frame, 10u);
}

}  // namespace
