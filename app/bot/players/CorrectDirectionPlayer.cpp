// Correct direction: looks at the card on top of the stack, finds its side in
// content/minigames/correctdirection.json by the card's name and swipes it that way (the
// other way to lose), one card at a time, until the level ends.
#include <memory>
#include <string>

#include "app/bot/KindPlayer.h"
#include "game/minigames/correctdirection/IconTemplate.h"

namespace bot {

namespace {

constexpr eng::Vec3 kStack{0, -1.6f, 0};  // where the cards wait, in world units
constexpr float kThrow = 2.6f;            // how far the finger carries a card sideways

class CorrectDirectionPlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::CorrectDirection; }

    void begin(LevelTurn& turn) override {
        if (content_) return;
        std::string error;
        content_ = game::CorrectDirectionContent::Load(turn.content("minigames/correctdirection.json"), error);
        if (!content_) turn.fail(error);
    }

    void step(LevelTurn& turn) override {
        if (!content_) return;
        eng::Vec2 stack = turn.screen.toScreen(kStack);
        auto top = turn.screen.topColliderAt(stack);
        if (!top) return turn.pointer.wait(0.2);  // the next card is still coming
        const game::IconTemplate* icon = nullptr;
        for (const auto& t : content_->icons)
            if (t.name == *top) icon = &t;
        if (!icon) return turn.fail("the card on the stack, \"" + *top + "\", is not in the content");
        bool left = icon->isLeft() != turn.toLose;
        eng::Vec2 to = turn.screen.toScreen({kStack.x + (left ? -kThrow : kThrow), kStack.y, 0});
        turn.pointer.drag({stack, to}, 0.2);
        turn.pointer.wait(0.6);  // the card flies off and the next one grows
    }

private:
    std::optional<game::CorrectDirectionContent> content_;
};

}  // namespace

void addCorrectDirectionPlayer(KindPlayers& players) { players.add(std::make_unique<CorrectDirectionPlayer>()); }

}  // namespace bot
