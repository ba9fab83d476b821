#include "game/chat/MessageConfigs.h"

namespace game {

const DialogueContainer* MessageConfigs::Get(int id) const {
    if (_dialogueContainers.empty()) return nullptr;
    int n = int(_dialogueContainers.size());
    return &_dialogueContainers[std::size_t(((id % n) + n) % n)];
}

}  // namespace game
