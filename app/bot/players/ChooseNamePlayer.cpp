// Choose name: looks at the character's picture, finds it in content/characters.json and
// taps the button that reads its right name (its wrong name to lose), turn after turn.
#include <memory>
#include <string>

#include "app/bot/KindPlayer.h"
#include "game/chat/CharacterCatalogue.h"

namespace bot {

namespace {

class ChooseNamePlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::ChooseName; }

    void begin(LevelTurn& turn) override {
        if (characters_) return;
        std::string error;
        characters_ = game::CharacterCatalogue::Load(turn.content("characters.json"), error);
        if (!characters_) turn.fail(error);
    }

    void step(LevelTurn& turn) override {
        if (!characters_) return;
        auto pictures = turn.screen.ui("Picture");
        if (pictures.empty() || pictures[0].picture.empty()) return turn.pointer.wait(0.2);
        const game::CharacterCatalogue::Character* shown = nullptr;
        for (const auto& c : characters_->characters)
            if (c.emoji == pictures[0].picture) shown = &c;
        if (!shown) return turn.fail("the picture shown is not a character of the content");
        auto button = turn.screen.button(turn.toLose ? shown->wrongName : shown->name);
        if (!button) return turn.fail("no button reads the name of \"" + shown->name + "\"");
        turn.pointer.tap(button->at);
        turn.pointer.wait(0.5);  // the next character shows at once; a person reads it first
    }

private:
    std::optional<game::CharacterCatalogue> characters_;
};

}  // namespace

void addChooseNamePlayer(KindPlayers& players) { players.add(std::make_unique<ChooseNamePlayer>()); }

}  // namespace bot
