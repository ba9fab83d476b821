// The runner's side of a bot run: restricts dispatch to the kinds asked for, counts the
// error lines of the log, and prints the summary with the run's figures:
//   bot: kind PullThePin: played 34, won 30, lost 4, failed 0
//   bot: levels 1000, won 900, lost 100, failed 0, game 31234 s, wall 151 s, x207 real time, peak RSS 41 MB
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/Bot.h"
#include "engine/platform/Log.h"

namespace bot {

class BotRun {
public:
    BotRun(eng::World& world, BotOptions options);
    ~BotRun();

    // Makes dispatch start only `kinds` (names of TypeLevel): the catalogue of levels is
    // replaced by one made of them. False, with `error`, for an unknown name.
    static bool restrictKinds(eng::World& world, const std::vector<std::string>& kinds, const std::string& levelsFile,
                              std::string& error);

    Bot& bot() { return bot_; }
    // Prints the summary; the process exit code: 0 only when every level was played,
    // nothing failed and no error line was logged.
    int finish();

private:
    struct ErrorCounter;
    eng::World& world_;
    Bot bot_;
    int levels_;
    std::shared_ptr<ErrorCounter> errors_;
    std::unique_ptr<eng::log::SinkRegistration> registration_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// Peak resident memory of the process, in bytes.
long peakRssBytes();

}  // namespace bot
