// One speech bubble of the messenger: an avatar, the message text and a background sized
// to the text. Init strips and reports the result marker (MessageMarker.h) and lays the
// bubble out:
//   one line:  width = min(template width, rendered text width + 5 per character)
//   more:      the template width
//   height  =  lines x 50 + 25
// The messenger keeps one inactive template per side and copies it for each message.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Fwd.h"
#include "game/chat/TypeMessage.h"

namespace game {

class UIChatMessage : public eng::Component {
public:
    static constexpr float kFitPerCharacter = 5;
    static constexpr float kLineHeight = 50;
    static constexpr float kBaseHeight = 25;

    // How a bubble of one side looks; copies are built from it.
    struct Style {
        bool right = false;                      // the player's side
        float rowWidth = 1040;                   // the chat column, canvas units
        float maxWidth = 720;                    // the template width of the background
        eng::Color bubble = eng::Color::white();
        eng::Color text = eng::Color::rgb(0x111B21);
        float fontSize = 40;
    };

    eng::Image* _avatar = nullptr;                 // the sender's avatar
    eng::RectTransform* _messageBounds = nullptr;  // the background; its template width is the maximum
    eng::Text* _tmpContent = nullptr;              // the message text
    Style _style;

    // A new bubble of `style` under `parent`, anchored by its top centre.
    static UIChatMessage& Build(eng::GameObject& parent, const Style& style);
    // A copy of this template under `parent`, active.
    UIChatMessage& CopyUnder(eng::GameObject& parent) const { return Build(parent, _style); }

    TypeMessage Init(const eng::Sprite& icon, const std::string& msg);
    bool IsNoMessage() const;
    int GetNumLine() const { return lines_; }
    void Hide();

private:
    int lines_ = 0;
};

}  // namespace game
