// Clean picture: finds the picture shown in content/puzzles/cleanpicture.json by its emoji,
// presses on its first dirt spot and slides through the centre of every spot without
// lifting the finger. There is no losing move.
#include <memory>
#include <string>
#include <vector>

#include "app/bot/KindPlayer.h"
#include "game/puzzles/cleanpicture/CleanPictureLayout.h"

namespace bot {

namespace {

constexpr int kMaxPictures = 64;
constexpr double kSecondsPerSpot = 0.15;

class CleanPicturePlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::CleanPicture; }
    bool canLose() const override { return false; }

    void begin(LevelTurn& turn) override {
        turn.toLose = false;
        if (layout_) return;
        std::string error;
        layout_ = game::puzzles::CleanPictureLayout::Load(turn.content("puzzles/cleanpicture.json"), error);
        if (!layout_) turn.fail(error);
    }

    void step(LevelTurn& turn) override {
        if (!layout_) return;
        auto shown = picture(turn);
        if (!shown) return turn.pointer.wait(0.2);
        const game::puzzles::CleanPictureLayout::Picture* p = nullptr;
        for (const auto& c : layout_->pictures)
            if (c.emoji == shown->picture) p = &c;
        if (!p) return turn.fail("the picture shown is not in the content");
        float scale = shown->size.x / layout_->pictureSize;  // view pixels per canvas unit
        std::vector<eng::Vec2> path;
        for (const auto& s : p->spots) path.push_back(shown->at + s.at * scale);
        turn.pointer.drag(path, kSecondsPerSpot * double(path.size()));
        turn.pointer.wait(0.5);
    }

private:
    static std::optional<UiSight> picture(LevelTurn& turn) {
        for (int i = 0; i < kMaxPictures; ++i)
            for (auto& s : turn.screen.ui("Picture" + std::to_string(i)))
                if (!s.picture.empty()) return s;
        return std::nullopt;
    }

    std::optional<game::puzzles::CleanPictureLayout> layout_;
};

}  // namespace

void addCleanPicturePlayer(KindPlayers& players) { players.add(std::make_unique<CleanPicturePlayer>()); }

}  // namespace bot
