// The conversation catalogue in play order. One per world, reached through
// MessageConfigs::I(); filled from content/conversations/index.json.
#pragma once

#include <vector>

#include "game/chat/DialogueContainer.h"
#include "game/flow/Singleton.h"

namespace game {

class MessageConfigs : public Singleton<MessageConfigs> {
public:
    std::vector<DialogueContainer> _dialogueContainers;

    // The conversation at `id` modulo the catalogue's length (the chat counter runs past
    // the end and starts again at the first); null when the catalogue is empty.
    const DialogueContainer* Get(int id) const;
};

}  // namespace game
