/*
 * Looks conversations up by a wrapping index; the empty test comes first because wrapping needs a
 * length.
 */
#include "game/chat/MessageConfigs.h"

#include "engine/base/Math.h"

namespace game {

const DialogueContainer* MessageConfigs::Get(int id) const {
    if (_dialogueContainers.empty()) return nullptr;
    int n = int(_dialogueContainers.size());
    return &_dialogueContainers[eng::wrapIndex(id, n)];
}

}  // namespace game
