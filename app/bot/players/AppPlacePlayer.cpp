// App place: picks three target folders, one per picture, where most of its icons already
// are (the fourth stays empty), then drags each icon that is elsewhere to a free spot of
// its folder, looking again after every drop (a drag that passes another free spot may drop
// there early). A folder full of other icons is cleared first, to the spare folder. There
// is no losing move.
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/bot/KindPlayer.h"

namespace bot {

namespace {

constexpr int kFolders = 4;
constexpr int kMaxSpots = 32;
constexpr int kMaxIcons = 64;  // icons are named App_0, App_1, ...

struct Folder {
    eng::Rect rect;
    std::vector<eng::Vec2> spots;
};
struct Icon {
    eng::Vec2 at;
    std::string picture;
    int folder = -1;
};

class AppPlacePlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::AppPlace; }
    bool canLose() const override { return false; }

    void begin(LevelTurn& turn) override {
        turn.toLose = false;
        target_.clear();
    }

    void step(LevelTurn& turn) override {
        look(turn);
        if (folders_.size() != kFolders || icons_.empty()) return turn.pointer.wait(0.2);
        if (target_.empty()) choose();
        for (const auto& icon : icons_) {
            int want = target_[icon.picture];
            if (icon.folder == want) continue;
            if (auto spot = freeSpot(want)) return move(turn, icon.at, *spot);
            // Its folder is full of other icons: one of them goes to the spare folder.
            for (const auto& other : icons_)
                if (other.folder == want && target_[other.picture] != want)
                    if (auto spare = freeSpot(spareFolder())) return move(turn, other.at, *spare);
            return turn.fail("no free spot for an icon of folder " + std::to_string(want));
        }
        turn.pointer.wait(0.5);
    }

private:
    void move(LevelTurn& turn, eng::Vec2 from, eng::Vec2 to) {
        turn.pointer.drag({from, to}, 0.4);
        turn.pointer.wait(0.4);  // a wrong drop flies back in 0.25 s
    }

    void look(LevelTurn& turn) {
        folders_.clear();
        icons_.clear();
        for (int f = 0; f < kFolders; ++f)
            for (const auto& s : turn.screen.ui("Folder" + std::to_string(f))) {
                Folder folder{{s.at.x - s.size.x / 2, s.at.y - s.size.y / 2, s.size.x, s.size.y}, {}};
                for (int k = 0; k < kMaxSpots; ++k)
                    for (const auto& spot : turn.screen.ui("Spot" + std::to_string(k)))
                        if (folder.rect.contains(spot.at)) folder.spots.push_back(spot.at);
                folders_.push_back(std::move(folder));
            }
        for (int a = 0; a < kMaxIcons; ++a)
            for (const auto& s : turn.screen.ui("App_" + std::to_string(a))) {
                Icon icon{s.at, s.picture, -1};
                for (std::size_t f = 0; f < folders_.size(); ++f)
                    if (folders_[f].rect.contains(s.at)) icon.folder = int(f);
                icons_.push_back(std::move(icon));
            }
        spotRadius_ = 0;
        if (!folders_.empty() && folders_[0].spots.size() >= 2)
            spotRadius_ = eng::Vec2::distance(folders_[0].spots[0], folders_[0].spots[1]) / 3;
    }

    // Folders for the three pictures keeping the most icons where they are.
    void choose() {
        std::vector<std::string> pictures;
        for (const auto& i : icons_)
            if (std::find(pictures.begin(), pictures.end(), i.picture) == pictures.end()) pictures.push_back(i.picture);
        std::vector<int> order(kFolders);
        std::iota(order.begin(), order.end(), 0);
        int best = -1;
        do {
            int kept = 0;
            for (const auto& i : icons_) {
                auto p = std::find(pictures.begin(), pictures.end(), i.picture) - pictures.begin();
                kept += p < kFolders && order[std::size_t(p)] == i.folder;
            }
            if (kept > best) {
                best = kept;
                for (std::size_t p = 0; p < pictures.size() && p < kFolders; ++p) target_[pictures[p]] = order[p];
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }

    int spareFolder() const {
        for (int f = 0; f < kFolders; ++f) {
            bool used = false;
            for (const auto& [picture, folder] : target_) used = used || folder == f;
            if (!used) return f;
        }
        return 0;
    }

    std::optional<eng::Vec2> freeSpot(int folder) const {
        for (const auto& spot : folders_[std::size_t(folder)].spots) {
            bool taken = false;
            for (const auto& i : icons_) taken = taken || eng::Vec2::distance(i.at, spot) < spotRadius_;
            if (!taken) return spot;
        }
        return std::nullopt;
    }

    std::vector<Folder> folders_;
    std::vector<Icon> icons_;
    std::map<std::string, int> target_;  // picture -> folder
    float spotRadius_ = 0;
};

}  // namespace

void addAppPlacePlayer(KindPlayers& players) { players.add(std::make_unique<AppPlacePlayer>()); }

}  // namespace bot
