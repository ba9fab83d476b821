/*
 * Translates panel kinds into the classes the UI manager is keyed by. Each call fetches the
 * current manager and does nothing without one, so no pointer is kept between calls.
 */
#include "game/ui/UIManagerService.h"

#include "game/ui/PanelGameOver.h"
#include "game/ui/PanelGameWin.h"
#include "game/ui/PanelMap.h"
#include "game/ui/PanelRating.h"
#include "game/ui/UIManager.h"

namespace game::ui {

void UIManagerService::Show(PanelKind panel) {
    UIManager* ui = UIManager::I();
    if (!ui) return;
    // There is no default case: a new kind needs its class both here and in Hide, or the call does
    // nothing.
    switch (panel) {
        case PanelKind::GameWin: ui->Show<PanelGameWin>({}); break;
        case PanelKind::GameOver: ui->Show<PanelGameOver>({}); break;
        case PanelKind::Map: ui->Show<PanelMap>({}); break;
        case PanelKind::Rating: ui->Show<PanelRating>({}); break;
    }
}

void UIManagerService::Hide(PanelKind panel) {
    UIManager* ui = UIManager::I();
    if (!ui) return;
    switch (panel) {
        case PanelKind::GameWin: ui->Hide<PanelGameWin>({}); break;
        case PanelKind::GameOver: ui->Hide<PanelGameOver>({}); break;
        case PanelKind::Map: ui->Hide<PanelMap>({}); break;
        case PanelKind::Rating: ui->Hide<PanelRating>({}); break;
    }
}

void UIManagerService::CheckShowRating() {
    UIManager* ui = UIManager::I();
    // Get gives null for an unregistered panel, so that case ends without a warning.
    if (PanelRating* rating = ui ? ui->Get<PanelRating>() : nullptr) rating->CheckShow();
}

}  // namespace game::ui
