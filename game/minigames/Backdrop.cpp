/*
 * Turns a BackdropLook into a single two-point line on a new child object, which belongs to the
 * parent and follows its active state.
 */
#include "game/minigames/Backdrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace game {

eng::LineRenderer& buildBackdrop(eng::World& w, eng::GameObject& parent, const std::string& name, const BackdropLook& look) {
    auto& line = w.createObject(name, &parent).addComponent<eng::LineRenderer>();
    line.width = look.width;
    // The upper point comes first because startColor colours the first point.
    line.setPositions({{0, look.halfHeight, 0}, {0, -look.halfHeight, 0}});
    line.startColor = look.top;
    line.endColor = look.bottom;
    line.sortingOrder = look.sortingOrder;
    line.staticPicture = true;
    return line;
}

}  // namespace game
