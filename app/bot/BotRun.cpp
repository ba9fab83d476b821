/*
 * Runs a bot over a world and turns the outcome into printed figures and an exit code. The kinds
 * are restricted by swapping the catalogue asset in the world. From construction on, an error sink
 * listens to the log and the wall clock runs; finish() then joins those two with the bot's tallies
 * and failures.
 */
#include "app/bot/BotRun.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

#include "engine/core/AssetRegistry.h"
#include "engine/core/World.h"
#include "game/flow/LevelCatalogueSO.h"

namespace bot {

// Shared with the log registration. It keeps the count of error lines but only the first one's
// text, cut to 200 characters.
struct BotRun::ErrorCounter final : eng::LogSink {
    int errors = 0;
    std::string first;
    void write(eng::LogLevel level, std::string_view text) override {
        if (level != eng::LogLevel::Error) return;
        if (errors++ == 0) first = std::string(text.substr(0, 200));
    }
};

// The sink is registered in the body, after bot_ is built, so errors logged while the bot is
// constructed are not counted.
BotRun::BotRun(eng::World& world, BotOptions options)
    : world_(world), bot_(world, options), levels_(options.levels), errors_(std::make_shared<ErrorCounter>()) {
    registration_ = std::make_unique<eng::log::SinkRegistration>(errors_);
}

BotRun::~BotRun() = default;

bool BotRun::restrictKinds(eng::World& world, const std::vector<std::string>& kinds, const std::string& levelsFile,
                           std::string& error) {
    if (kinds.empty()) return true;
    game::LevelCatalogue only;
    for (const auto& name : kinds) {
        auto kind = game::typeLevelFromName(name);
        if (!kind) {
            error = "--kind: unknown kind \"" + name.substr(0, 40) + "\" (known: " + game::knownTypeLevelNames() + ")";
            return false;
        }
        only.rotation.push_back(*kind);
    }
    // The file is still read, so that a bad catalogue is reported as in any run.
    auto shipped = game::loadLevelCatalogueFile(levelsFile);
    if (!shipped.catalogue) {
        error = shipped.error;
        return false;
    }
    // front() is valid here: an empty list returned at the top, and each name that passed added
    // one entry.
    only.chat = only.rotation.front();
    only.special = only.rotation;
    world.assets().get<game::LevelCatalogueSO>(game::LevelCatalogueSO::kAssetName).Set(std::move(only));
    return true;
}

long peakRssBytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives ru_maxrss in kilobytes, hence the factor.
    return u.ru_maxrss * 1024L;
}

int BotRun::finish() {
    for (const auto& line : bot_.kindLines()) std::printf("%s\n", line.c_str());
    KindTally all = bot_.total();
    double game = world_.clock().realtimeSinceStartup();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // The speed is game time over wall time, so 31234 s played in 151 s prints x207; a zero wall
    // time prints x0 instead of dividing.
    std::printf("bot: levels %d, won %d, lost %d, failed %d, game %.0f s, wall %.0f s, x%.0f real time, peak RSS %ld MB\n",
                all.played, all.won, all.lost, all.failed, game, wall, wall > 0 ? game / wall : 0.0,
                peakRssBytes() / (1024 * 1024));
    for (const auto& f : bot_.failures()) std::printf("bot: failed: %s\n", f.c_str());
    bool ok = bot_.failures().empty() && errors_->errors == 0 && all.played >= levels_;
    if (errors_->errors) std::printf("bot: %d error lines in the log, the first: %s\n", errors_->errors, errors_->first.c_str());
    // Printed only when no failure line above already tells why the run fell short.
    if (all.played < levels_ && bot_.failures().empty()) std::printf("bot: the run ended after %d of %d levels\n", all.played, levels_);
    std::fflush(stdout);
    return ok ? 0 : 1;
}

}  // namespace bot
