// The app-place puzzle (TypeLevel::AppPlace): twelve app icons, four copies each of three
// distinct pictures, scattered over the spots of a home screen of four folders. The level
// is won after a drop that leaves every folder either empty or holding exactly four icons
// of one picture; there is no way to lose.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/flow/LevelKind.h"

namespace game::puzzles {

class App;
class Spot;

class UIAppPlace : public eng::Component {
public:
    static constexpr int kFolders = 4, kPictures = 3, kCopies = 4;
    static constexpr float kDropDistance = 0.15f;  // world units, inclusive

    // An object template: builds one icon piece under the given parent.
    using AppTemplate = std::function<App&(eng::GameObject& parent)>;

    // Designer-set; spots are children of this widget.
    std::vector<Spot*> _spots;          // every spot, in the order a drop tries them; at least 12
    std::vector<eng::Sprite> _allIcons; // the picture pool; at least 3
    AppTemplate _appSample;

    void Init(LevelResult result = {});
    void AddAppInFolder(App& app, int folder);
    void RemoveAppInFolder(App& app, int folder);
    // The first free spot within kDropDistance of `curPos` (world), or null.
    Spot* CheckNearSpot(eng::Vec3 curPos) const;
    void CheckWin();

    const std::vector<App*>& AppsIn(int folder) const;
    const std::vector<App*>& Apps() const { return apps_; }

private:
    std::map<int, std::vector<App*>> _mapper;  // folder id -> the apps standing in it
    std::vector<App*> apps_;                   // App_0 .. App_11, children of this widget
    LevelResult _result;
};

}  // namespace game::puzzles
