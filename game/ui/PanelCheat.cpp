/*
 * Reads two text fields as whole numbers, hands them to the game's managers and then reloads.
 */
#include "game/ui/PanelCheat.h"

#include <charconv>

#include "game/flow/GamePlayController.h"
#include "game/flow/GamePlayManager.h"

namespace game::ui {

int parseIntOrZero(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus or space, and a number too large for int also
    // gives 0.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

void PanelCheat::OK_OnClick() {
    const int level = parseIntOrZero(_inputField ? _inputField->text() : "");
    const int counter = parseIntOrZero(_inputField2 ? _inputField2->text() : "");
    if (GamePlayController* c = GamePlayController::I()) c->SetLevelGameType(counter);
    if (GamePlayManager* m = GamePlayManager::I()) {
        m->SetLEVEL(level);
        m->ReloadGame();
    }
}

}  // namespace game::ui
