// A dirt spot of the clean-picture puzzle: a finger held down that enters it wipes it away
// (wherever the press began); a pointer passing over it without a press does nothing. A
// wiped spot is inactive, so it counts once.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game::puzzles {

class UICleanPicture;

class DirtyObject : public eng::Component, public eng::PointerEnterHandler {
public:
    void OnPointerEnter(eng::PointerEventData& e);
    void onPointerEnter(eng::PointerEventData& e) override { OnPointerEnter(e); }

protected:
    void onCreated() override;

private:
    UICleanPicture* picture_ = nullptr;  // the puzzle (an ancestor), told of each wipe
};

}  // namespace game::puzzles
