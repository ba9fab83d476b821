// Memorize: during the countdown notes which picture stands in which home slot, and once
// the icons have scattered (5.1 s into the level) drags each picture back to its own slot;
// to lose, the first two pictures trade slots.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/KindPlayer.h"

namespace bot {

namespace {

constexpr int kSlots = 4;
constexpr double kScatteredAt = 5.1;  // one frame, the 3-2-1-0 countdown, the 1 s scatter
constexpr float kAtSlot = 4;          // view pixels: a piece this close to a slot is in it

class MemorizePlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::Memorize; }

    void begin(LevelTurn&) override { home_.clear(); }

    void step(LevelTurn& turn) override {
        if (turn.elapsed < kScatteredAt) return note(turn);
        if (home_.empty()) return turn.fail("no picture was seen in a home slot during the countdown");
        std::vector<eng::Vec2> slots = homeSlots(turn);
        std::vector<std::string> targets = home_;
        if (turn.toLose && targets.size() >= 2) std::swap(targets[0], targets[1]);
        for (std::size_t s = 0; s < targets.size() && s < slots.size(); ++s) {
            auto piece = find(turn, targets[s]);
            if (!piece) return turn.fail("the picture " + targets[s] + " is gone from the screen");
            if (eng::Vec2::distance(*piece, slots[s]) <= kAtSlot) continue;
            turn.pointer.drag({*piece, slots[s]}, 0.4);
            return turn.pointer.wait(0.3);
        }
        turn.pointer.wait(0.5);  // all placed: the level decides
    }

private:
    std::vector<eng::Vec2> homeSlots(LevelTurn& turn) const {
        std::vector<eng::Vec2> out;
        for (int i = 0; i < kSlots; ++i)
            for (const auto& s : turn.screen.ui("SlotUp" + std::to_string(i))) out.push_back(s.at);
        return out;
    }
    static std::optional<eng::Vec2> find(LevelTurn& turn, const std::string& picture) {
        for (int i = 0; i < kSlots; ++i)
            for (const auto& p : turn.screen.ui("App" + std::to_string(i)))
                if (p.picture == picture) return p.at;
        return std::nullopt;
    }
    // Which picture stands on each home slot, while the countdown shows them there.
    void note(LevelTurn& turn) {
        turn.pointer.wait(0.25);
        std::vector<eng::Vec2> slots = homeSlots(turn);
        std::vector<std::string> seen(slots.size());
        for (int i = 0; i < kSlots; ++i)
            for (const auto& p : turn.screen.ui("App" + std::to_string(i)))
                for (std::size_t s = 0; s < slots.size(); ++s)
                    if (!p.picture.empty() && eng::Vec2::distance(p.at, slots[s]) <= kAtSlot) seen[s] = p.picture;
        for (const auto& s : seen)
            if (s.empty()) return;  // not all shown yet
        home_ = seen;
    }

    std::vector<std::string> home_;  // the picture of each home slot, in slot order
};

}  // namespace

void addMemorizePlayer(KindPlayers& players) { players.add(std::make_unique<MemorizePlayer>()); }

}  // namespace bot
