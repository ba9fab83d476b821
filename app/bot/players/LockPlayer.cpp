// Lock pattern: waits for the demonstration to end ("REPEAT PATTERN"), then drags through
// the pattern's dots as content/minigames/lock.json gives them for the kind's counter. The
// lock has no losing move, so it is always won.
//
// Before each drag it reads the pad as a player sees it: the red dots are the path drawn so
// far and each fixed line leads from one dot of the path to the next. The pad keeps a path
// across presses, so a drag that was cut short (an advertisement came up under the finger)
// is continued from the open end of the path; starting over from the first dot would join
// the path to a dot it already holds and end it. A path that left the pattern can never
// win: the player's way out is the in-game reload button.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/KindPlayer.h"
#include "engine/base/Math.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/lock/LockDot.h"
#include "game/minigames/lock/LockPatterns.h"

namespace bot {

namespace {

constexpr double kAfterDemonstration = 0.6;  // the last demonstrated dot stops pulsing
constexpr double kRetrySeconds = 2;          // a drag that did not take is looked at again

// The path drawn on the pad, in order, as the dots and their fixed lines show it; nothing
// when the red dots and the lines do not make one path.
std::optional<std::string> drawnPath(eng::World& world) {
    std::map<int, const game::LockDot*> red;
    for (const game::LockDot* d : world.findObjectsOfType<game::LockDot>())
        if (d->spriteRenderer() && d->spriteRenderer()->color == game::LockDot::kRed) red[d->DotNumber()] = d;
    if (red.empty()) return std::string();
    auto next = [&](const game::LockDot& d) -> std::optional<int> {
        if (!d.IsConnected() || !d.lineRenderer() || d.lineRenderer()->positionCount() < 2) return std::nullopt;
        eng::Vec3 end = d.lineRenderer()->getPosition(1);
        for (auto& [n, other] : red)
            if (other != &d && (other->transform().position() - end).length() < 1e-3f) return n;
        return std::nullopt;
    };
    std::map<int, int> after, before;
    for (auto& [n, d] : red)
        if (auto m = next(*d)) after[n] = *m, ++before[*m];
    for (auto& [n, d] : red) {
        if (before.count(n)) continue;  // the first dot has no line coming in
        std::string path(1, char('0' + n));
        for (int at = n; after.count(at) && path.size() <= red.size();) path += char('0' + (at = after[at]));
        if (path.size() == red.size()) return path;
    }
    return std::nullopt;
}

class LockPlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::Lock; }
    bool canLose() const override { return false; }

    void begin(LevelTurn& turn) override {
        askedAt_.reset();
        nextLookAt_ = 0;
        if (!patterns_) {
            std::string error;
            patterns_ = game::LockPatterns::Load(turn.content("minigames/lock.json"), error);
            if (!patterns_) return turn.fail(error);
        }
    }

    void step(LevelTurn& turn) override {
        if (!patterns_ || patterns_->patterns.empty()) return turn.fail("no lock pattern to draw");
        // The pad takes a path only after the demonstration, when the title asks for it.
        if (!turn.screen.showsText("REPEAT PATTERN")) return;
        if (!askedAt_) askedAt_ = turn.elapsed;
        if (turn.elapsed < std::max(*askedAt_ + kAfterDemonstration, nextLookAt_)) return turn.pointer.wait(0.1);
        int n = int(patterns_->patterns.size());
        const std::string& pattern = patterns_->patterns[eng::wrapIndex(turn.counter, n)];
        auto drawn = drawnPath(turn.screen.world());
        if (!drawn || drawn->size() >= pattern.size() || pattern.compare(0, drawn->size(), *drawn) != 0)
            return reload(turn);
        // From the open end (or the first dot) through the rest of the pattern.
        std::size_t from = drawn->empty() ? 0 : drawn->size() - 1;
        std::vector<eng::Vec2> path;
        for (char c : pattern.substr(from)) {
            auto at = turn.screen.collider("Dot " + std::string(1, c));
            if (!at) return turn.fail(std::string("lock dot ") + c + " is not on screen");
            path.push_back(*at);
        }
        turn.pointer.drag(path, 0.15 * double(path.size()));
        nextLookAt_ = turn.elapsed + kRetrySeconds;
    }

private:
    void reload(LevelTurn& turn) {
        auto b = turn.screen.buttonNamed("Reload");
        if (!b) return turn.fail("the lock's path left the pattern and there is no reload button");
        if (b->reachable) turn.pointer.tap(b->at);
        turn.pointer.wait(1);
    }

    std::optional<game::LockPatterns> patterns_;
    std::optional<double> askedAt_;
    double nextLookAt_ = 0;
};

}  // namespace

void addLockPlayer(KindPlayers& players) { players.add(std::make_unique<LockPlayer>()); }

}  // namespace bot
