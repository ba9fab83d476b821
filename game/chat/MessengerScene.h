// The chat level kind (TypeLevel::Messenger): content from content/conversations/index.json
// (with content/characters.json); builds the inactive "Messenger" root, a phone messenger
// at 1080 x 1920: a header with the contact's avatar and name, the scrolling thread, the
// typing indicator, three reply buttons and the objective pop-up. Starting plays the
// conversation the chat counter picks (MessageConfigs::Get).
#pragma once

#include "engine/core/Fwd.h"

namespace game {

class UIMessenger;
struct ConversationCatalogue;

inline constexpr const char* kMessengerRoot = "Messenger";
inline constexpr int kMessengerReplyButtons = 3;

void registerMessenger(eng::World& world);

// Builds the inactive root in the active scene and fills the world's MessageConfigs,
// AvatarConfig and CharacterConfig from `content`.
UIMessenger& buildMessenger(eng::World& world, const ConversationCatalogue& content);

}  // namespace game
