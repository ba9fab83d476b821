#include "game/puzzles/PuzzleWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/SceneServices.h"
#include "game/ui/PanelInGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiBuild.h"

namespace game::puzzles {

namespace {

constexpr int kOwnCanvasOrder = 100;  // where the in-game canvas draws

eng::GameObject& hostFor(eng::World& w, const std::string& name) {
    if (auto* manager = ui::UIManager::I())
        if (auto* panel = manager->Get<ui::PanelInGame>()) return panel->gameObject();
    auto& canvas = w.createObject(name + " Canvas");
    canvas.addComponent<eng::Canvas>().sortingOrder = kOwnCanvasOrder;
    return canvas;
}

}  // namespace

eng::GameObject& buildPuzzleWidget(eng::World& w, const std::string& name, eng::Color background) {
    ensureSceneServices(w);  // the pointer event system the widgets' handlers need
    auto& host = hostFor(w, name);
    auto& rt = ui::build::stretched(host, name);
    rt.gameObject().setActive(false);
    rt.gameObject().setSiblingIndex(0);  // beneath the panel's own bar and buttons
    ui::build::panel(rt, background, 0);
    return rt.gameObject();
}

}  // namespace game::puzzles
