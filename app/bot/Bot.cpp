#include "app/bot/Bot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/IProgressRecord.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/Services.h"

namespace bot {

namespace {

constexpr double kLookSeconds = 0.6;   // a person reads a new button before pressing it
constexpr double kAfterPress = 0.8;    // and does not press again at once
constexpr double kPressAgainAfterOverlay = 2.5;  // a press an advertisement took is made again
constexpr double kStarsFill = 1.0;     // the rating's stars fill in a tenth of a second each

game::IProgressRecord* record(eng::World& w) { return game::findService<game::IProgressRecord>(w); }

}  // namespace

Bot::Bot(eng::World& world, BotOptions options) : world_(world), options_(std::move(options)), screen_(world) {
    addAllPlayers(players_);
}

double Bot::now() const { return world_.clock().realtimeSinceStartup(); }

void Bot::beforeFrame() {
    if (finished_) return;
    noticeOverlay();
    pointer_.feed(now(), world_.input());
    if (!pointer_.busy()) {
        if (handleOverlay() || playLevel() || pressPanels()) lastAction_ = now();
        checkStuck();
    }
    pointer_.feed(now(), world_.input());
}

// ---- Advertisements and forms --------------------------------------------------------

// Before anything is fed this frame: an overlay that came up lifts the finger, and one
// that has gone is told to the level it covered.
void Bot::noticeOverlay() {
    auto* sdk = eng::sdk::SdkServices::of(world_);
    if (!sdk) return;
    auto& overlay = sdk->overlay();
    bool up = overlay.form() || overlay.fullScreen();
    if (up && !overlayUp_) {
        bool cut = pointer_.cancel();
        if (levelOn()) level_->coveredCut = level_->coveredCut.value_or(false) || cut;
    }
    if (overlayUp_ && !up) {
        for (auto& [key, at] : pressed_) pressAgainAt_[key] = now() + kPressAgainAfterOverlay;
        if (rating_ && !rating_->checked) rating_->pressedAt.reset();  // the star is pressed again
        if (levelOn() && level_->coveredCut) {
            Level& l = *level_;
            bool cut = *l.coveredCut;
            l.coveredCut.reset();
            l.interruptedAt = world_.clock().time() - l.startedAt;
            eng::log::info(std::string("bot: level ") + std::to_string(l.level + 1) + " interrupted" +
                           (cut ? ", a gesture cut" : ""));
            if (l.player && l.turn) l.player->interrupted(*l.turn, cut);
        }
    }
    overlayUp_ = up;
}

bool Bot::levelOn() const {
    auto* manager = game::GamePlayManager::I();
    return level_ && !level_->ended && level_->id == sceneId_ && manager && manager == managerHandle_.get() &&
           manager->StateGame == game::StateGame::Playing;
}

bool Bot::handleOverlay() {
    auto* sdk = eng::sdk::SdkServices::of(world_);
    if (!sdk) return false;
    auto& overlay = sdk->overlay();
    if (const auto& form = overlay.form()) {
        if (!form->buttons.empty()) pointer_.tap(screen_.fromOverlay(form->buttons.front().rect).center());
        pointer_.wait(kAfterPress);
        return true;
    }
    if (const auto& ad = overlay.fullScreen()) {
        // The close button is for after the countdown, as a person waits for it.
        if (ad->secondsLeft <= 0) {
            pointer_.tap(screen_.fromOverlay(ad->closeButton).center());
            pointer_.wait(kAfterPress);
        }
        return true;
    }
    return false;
}

// ---- The level ----------------------------------------------------------------------

bool Bot::playLevel() {
    auto* manager = game::GamePlayManager::I();
    auto* controller = game::GamePlayController::I();
    if (!manager || !controller) return false;
    // A level restored from the save is set up behind the loading screen: a person sees
    // it only once that screen is gone.
    if (screen_.showsText("Loading...")) return true;
    // A new gameplay scene (a reload among them): the last one's manager is gone, even
    // when the new one was made at the same address.
    if (managerHandle_.get() != manager) {
        managerHandle_ = eng::Handle<game::GamePlayManager>::from(manager);
        ++sceneId_;
    }
    if (manager->StateGame == game::StateGame::Playing) {
        if (!level_ || level_->id != sceneId_ || level_->ended) {
            const game::LevelInfoSO* info = controller->RecordToPlay();
            if (!info) return fail("the level being played has no record"), true;
            if (!level_ || level_->id != sceneId_) startLevel(info->TypeLevel);
        }
    } else if (level_ && level_->id == sceneId_ && !level_->ended &&
               (manager->StateGame == game::StateGame::GameWin || manager->StateGame == game::StateGame::GameOver)) {
        endLevel(manager->StateGame == game::StateGame::GameWin);
        return true;
    }
    if (!level_ || level_->ended || level_->id != sceneId_ || manager->StateGame != game::StateGame::Playing) return false;

    Level& l = *level_;
    double played = world_.clock().time() - l.startedAt;
    double limit = l.player ? l.player->timeLimit() : kNoPlayerSeconds;
    if (l.interruptedAt) {
        // Past the limit is fine while the way out of an interruption is still under way.
        limit = std::max(limit, *l.interruptedAt + kReloadAfterInterruption + kDeadButtonSeconds);
        if (played - *l.interruptedAt > kReloadAfterInterruption) return reload(l, played);
    }
    if (played > limit)
        return fail(l.player || l.standIn ? "still playing after " + std::to_string(int(limit)) + " s"
                                          : std::string("no player for the kind and no stand-in card")),
               true;
    // A stand-in card is played by its buttons.
    if (auto card = screen_.button(l.toLose ? "Lose" : "Skip")) {
        l.standIn = true;
        if (!card->reachable) return false;
        pointer_.wait(kLookSeconds);
        pointer_.tap(card->at);
        pointer_.wait(kAfterPress);
        return true;
    }
    if (l.standIn) return true;  // the card was pressed; the level is ending
    if (!l.player) return true;  // a stand-in card may still come
    LevelTurn& turn = *l.turn;
    turn.elapsed = played;
    l.player->step(turn);
    if (!turn.failure.empty()) fail(turn.failure);
    return true;
}

// The last resort after an interruption: the in-game panel's reload button, pressed once;
// the level starts again as a new gameplay scene.
bool Bot::reload(Level& l, double played) {
    if (l.reloadPressedAt) {
        if (played - *l.reloadPressedAt > kDeadButtonSeconds) fail("pressed Reload, nothing followed");
        return true;
    }
    auto b = screen_.buttonNamed("Reload");
    if (!b) return fail("still playing after an interruption, and no reload button"), true;
    if (!b->reachable) {
        if (played - *l.interruptedAt > kReloadAfterInterruption + kCoveredSeconds) fail("Reload covered by " + b->coveredBy);
        return true;
    }
    eng::log::info(std::string("bot: level ") + std::to_string(l.level + 1) + " still playing " +
                   std::to_string(int(kReloadAfterInterruption)) + " s after an interruption: reload");
    pointer_.tap(b->at);
    pointer_.wait(kAfterPress);
    l.reloadPressedAt = played;
    return true;
}

void Bot::startLevel(game::TypeLevel kind) {
    auto* progress = record(world_);
    auto* manager = game::GamePlayManager::I();
    Level l;
    l.id = sceneId_;
    l.kind = kind;
    l.level = manager ? manager->LEVEL() : 0;
    l.counter = progress ? progress->FindLevelByGameType(int(kind)).value_or(0) : 0;
    l.startedAt = world_.clock().time();
    l.player = players_.find(kind);
    ++levelsStarted_;
    l.toLose = options_.loseEvery > 0 && levelsStarted_ % options_.loseEvery == 0;
    if (l.player && !l.player->canLose()) l.toLose = false;
    checkProgress(l);
    level_.reset();
    level_.emplace(std::move(l));
    if (level_->player) {
        level_->turn.emplace(LevelTurn{kind, level_->level, level_->counter, level_->toLose, 0, screen_, pointer_,
                                       options_.contentDir});
        level_->player->begin(*level_->turn);
        level_->toLose = level_->turn->toLose;
        if (!level_->turn->failure.empty()) fail(level_->turn->failure);
    }
    eng::log::info(std::string("bot: level ") + std::to_string(level_->level + 1) + " " + game::typeLevelName(kind) +
                   " #" + std::to_string(level_->counter) + (level_->toLose ? " (to lose)" : ""));
}

void Bot::endLevel(bool won) {
    Level& l = *level_;
    l.ended = true;
    auto& t = tallies_[l.kind];
    ++t.played;
    ++(won ? t.won : t.lost);
    ++levelsDone_;
    if (!won) ++losses_;
    lastEnd_ = {l.kind, l.level, won};
    if (won == l.toLose)
        return fail(std::string(game::typeLevelName(l.kind)) + " level " + std::to_string(l.level + 1) +
                    (won ? " won although played to lose" : " lost although played to win"));
    if (levelsDone_ >= options_.levels) finish();
}

// The level counter moves by one after a win or a skipped loss, never back; the kind's
// counter with it.
void Bot::checkProgress(const Level& next) {
    if (!firstLevel_) {
        firstLevel_ = next.level;
        return;
    }
    if (!lastEnd_) return;
    int step = next.level - lastEnd_->level;
    bool fine = lastEnd_->won ? step == 1 : (step == 0 || step == 1);
    if (!fine)
        fail("level " + std::to_string(lastEnd_->level + 1) + (lastEnd_->won ? " won" : " lost") +
             ", then level " + std::to_string(next.level + 1) + " started");
    if (!lastEnd_->won && step == 1) ++skips_[lastEnd_->kind];
    lastEnd_.reset();
}

void Bot::finish() {
    finished_ = true;
    // The save must hold what was played: the level counter moved once per win or skip.
    auto* progress = record(world_);
    if (!progress || !firstLevel_) return;
    int moved = 0;
    for (auto& [kind, t] : tallies_) moved += t.won;
    for (auto& [kind, n] : skips_) moved += n;
    if (progress->Level() != *firstLevel_ + moved)
        fail("the save is at level " + std::to_string(progress->Level() + 1) + ", the run played to level " +
             std::to_string(*firstLevel_ + moved + 1));
}

// ---- Panels ---------------------------------------------------------------------------

bool Bot::pressPanels() {
    if (level_ && !level_->ended && level_->id == sceneId_) return false;  // the level is still on
    // The rating request first: it comes over the map.
    if (pressStar()) return true;
    for (const char* label : {"Later", "No thanks", "NEXT LEVEL", "NEXT"})
        if (press(label)) return true;
    // After a loss: alternate between skipping the level (a rewarded video) and retrying.
    bool skip = losses_ % 2 == 0 && !continueFailed_;
    if (skip && press("CONTINUE")) return true;
    if (press("TRY AGAIN")) return true;
    return false;
}

bool Bot::pressStar() {
    auto later = screen_.button("Later");
    if (!later || !later->interactable) {
        rating_.reset();
        return false;
    }
    if (!rating_) {
        ++ratingsSeen_;
        rating_ = Rating{ratingsSeen_ % 2 == 0, (ratingsSeen_ / 2) % 5};
    }
    Rating& r = *rating_;
    if (!r.withStar || r.checked) return false;  // on to "Later"
    std::string name = "Star" + std::to_string(r.star);
    if (!r.pressedAt) {
        auto b = screen_.buttonNamed(name);
        auto sight = screen_.ui(name);
        if (!b || sight.empty()) return fail("the rating request shows no " + name), true;
        if (!b->reachable) return false;  // "Later" then reports what covers the panel
        if (!r.emptyPicture) r.emptyPicture = sight.front().picture;
        // A person reads the panel (it may still be coming in) before pressing.
        if (!r.seenAt) r.seenAt = now();
        if (now() - *r.seenAt < kLookSeconds) return true;
        pointer_.tap(b->at);
        pointer_.wait(kAfterPress);
        r.pressedAt = world_.clock().time();
        return true;
    }
    // The stars up to the pressed one fill one after another, and "RATE" opens.
    if (world_.clock().time() - *r.pressedAt < kStarsFill) return true;
    r.checked = true;
    for (int i = 0; i < 5; ++i) {
        auto sight = screen_.ui("Star" + std::to_string(i));
        bool gold = !sight.empty() && sight.front().picture != *r.emptyPicture;
        if (gold != (i <= r.star))
            return fail("pressed " + name + " of the rating request, Star" + std::to_string(i) +
                        (gold ? " filled" : " stayed empty")),
                   true;
    }
    auto rate = screen_.button("RATE");
    if (!rate || !rate->interactable) return fail("pressed " + name + " of the rating request, RATE stayed off"), true;
    eng::log::info("bot: rating request: " + std::to_string(r.star + 1) + " of 5 stars gold, then Later");
    return false;
}

bool Bot::press(const std::string& label) {
    auto b = screen_.button(label);
    std::string key = label + "#" + std::to_string(sceneId_);
    if (!b || !b->interactable) {
        coveredSince_.erase(key);
        seenSince_.erase(key);
        return false;
    }
    if (auto again = pressAgainAt_.find(key); again != pressAgainAt_.end() && now() >= again->second) {
        pressAgainAt_.erase(again);
        pressed_.erase(key);  // still there after the advertisement: it took the press
    }
    if (pressed_.count(key)) {
        // Pressed once on this screen: it must lead somewhere.
        if (now() - pressed_[key] > kDeadButtonSeconds) {
            if (label == "CONTINUE") {
                continueFailed_ = true;  // no video to watch: a player retries instead
                return false;
            }
            fail("pressed " + label + ", nothing followed");
        }
        return true;  // waiting for what the press started
    }
    if (!b->reachable) {
        auto [it, fresh] = coveredSince_.emplace(key, now());
        if (!fresh && now() - it->second > kCoveredSeconds) fail(label + " covered by " + b->coveredBy);
        return true;
    }
    auto [seen, fresh] = seenSince_.emplace(key, now());
    if (now() - seen->second < kLookSeconds) return true;
    pointer_.tap(b->at);
    pointer_.wait(kAfterPress);
    pressed_[key] = now();
    if (label == "CONTINUE") continueFailed_ = false;
    return true;
}

// ---- Failures ----------------------------------------------------------------------

void Bot::checkStuck() {
    if (now() - lastAction_ > kStuckSeconds) fail("nothing to press for " + std::to_string(int(kStuckSeconds)) + " s");
}

void Bot::fail(const std::string& why) {
    if (finished_) return;
    std::string where = level_ ? std::string(game::typeLevelName(level_->kind)) + " level " +
                                     std::to_string(level_->level + 1) + ": "
                               : std::string();
    // What the screen and the clock were like, for whoever reads the failure.
    auto* sdk = eng::sdk::SdkServices::of(world_);
    auto& clock = world_.clock();
    std::string state = " [game clock " + std::string(clock.paused() ? "paused" : "running") + ", scale " +
                        std::to_string(clock.timeScale()).substr(0, 4) +
                        (sdk && sdk->overlay().fullScreen() ? ", full-screen ad open" : "") + "]";
    failures_.push_back(where + why + state);
    eng::log::error("bot: " + where + why);
    if (level_) ++tallies_[level_->kind].failed;
    finished_ = true;
}

// ---- Summary -------------------------------------------------------------------------

std::vector<std::string> Bot::kindLines() const {
    std::vector<std::string> out;
    for (const auto& [kind, t] : tallies_)
        out.push_back("bot: kind " + std::string(game::typeLevelName(kind)) + ": played " + std::to_string(t.played) +
                      ", won " + std::to_string(t.won) + ", lost " + std::to_string(t.lost) + ", failed " +
                      std::to_string(t.failed));
    return out;
}

KindTally Bot::total() const {
    KindTally all;
    for (const auto& [kind, t] : tallies_) {
        all.played += t.played;
        all.won += t.won;
        all.lost += t.lost;
        all.failed += t.failed;
    }
    return all;
}

}  // namespace bot
