/*
 * Runs a memorize round. Init chooses the piece count and starts a routine that deals icons onto
 * the upper slots, counts down, scatters the pieces over the lower slots and then enables
 * dragging. From there control comes from the pieces: each drag calls CheckDragDone, which locks a
 * piece into a free slot close by, and the lock that completes the set decides the result. A piece
 * may lock into a wrong slot, and nothing is judged until all the pieces in play are placed.
 */
#include "game/puzzles/memorize/UIMemorize.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/memorize/UIAppMemorize.h"
#include "game/puzzles/memorize/UISlotUpMemorize.h"

namespace game::puzzles {

void UIMemorize::Init(int level, LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    // Level 2 plays with 3 pieces, level 3 and above with 4; slots and pieces from index _count on
    // are switched off.
    _count = level < 3 ? 3 : 4;
    for (std::size_t i = 0; i < _slotUps.size(); ++i) _slotUps[i]->gameObject().setActive(int(i) < _count);
    for (std::size_t i = 0; i < _slotDowns.size(); ++i) _slotDowns[i]->gameObject().setActive(int(i) < _count);
    startRoutine(IE_CoutDown());
}

eng::Routine UIMemorize::IE_CoutDown() {
    co_await eng::EndOfFrame{};
    for (std::size_t i = 0; i < _uiApps.size(); ++i) {
        _uiApps[i]->gameObject().setActive(int(i) < _count);
        // Must come before the piece's Init below, which records the current position as home.
        if (i < _slotUps.size()) _uiApps[i]->transform().setPosition(_slotUps[i]->transform().position());
    }
    std::vector<eng::Sprite> pool = _appIcons;
    eng::Random& random = world().random();
    for (int i = 0; i < _count && !pool.empty(); ++i) {
        int k = random.range(0, int(pool.size()));
        _uiApps[std::size_t(i)]->Init(pool[std::size_t(k)]);
        // Removing the drawn icon from this local copy keeps the pieces distinct and leaves
        // _appIcons whole.
        pool.erase(pool.begin() + k);
    }
    if (_tmpTittle) _tmpTittle->setText(kTitleMemorize);
    // Zero is shown for a second too, so counting from 3 takes four seconds.
    for (int n = kCountFrom; n >= 0; --n) {
        if (_tmpCountDown) _tmpCountDown->setText(std::to_string(n));
        co_await eng::WaitSeconds{1.0};
    }
    if (_tmpTittle) _tmpTittle->setText(kTitlePlace);
    if (_tmpCountDown) _tmpCountDown->gameObject().setActive(false);

    std::vector<eng::Transform*> downs = _slotDowns;
    if (_count == 3 && downs.size() > 3) downs.erase(downs.begin() + 3);  // the fourth is never used
    for (int j = 0; j < _count && !downs.empty(); ++j) {
        int k = random.range(0, int(downs.size()));
        _uiApps[std::size_t(j)]->MoveTo(downs[std::size_t(k)]->position());
        // A lower slot is used up once drawn, so no two pieces are sent to the same place.
        downs.erase(downs.begin() + k);
        _slotUps[std::size_t(j)]->ShowArrow();
    }
    // Pieces become active only after the scatter move has had its full time, so none can be
    // dragged on the way down.
    co_await eng::WaitSeconds{UIAppMemorize::kScatterSeconds};
    for (int i = 0; i < _count; ++i) _uiApps[std::size_t(i)]->Active();
}

void UIMemorize::CheckDragDone(UIAppMemorize& app) {
    for (int i = 0; i < _count && i < int(_slotUps.size()); ++i) {
        UISlotUpMemorize& slot = *_slotUps[std::size_t(i)];
        // A filled slot is passed over, so a second piece cannot lock on top of the first.
        if (slot.IsFill) continue;
        eng::Vec3 at = slot.transform().position();
        if (panelDistance(app.transform().position(), at) >= UIAppMemorize::kLockDistance) continue;
        // Uses the slot's exact position, which leaves a correctly placed piece at its recorded
        // home, well inside the tolerance of IsRight.
        app.DragDone(at);
        slot.IsFill = true;
        CheckWinLose();
        // A locked piece takes no second slot: it would leave a piece with nowhere to go.
        break;
    }
}

bool UIMemorize::IsDragDoneAll() const {
    for (int i = 0; i < _count; ++i)
        if (!_uiApps[std::size_t(i)]->IsDragDone()) return false;
    return true;
}

void UIMemorize::CheckWinLose() {
    if (_ended || !IsDragDoneAll()) return;
    _ended = true;
    // One misplaced piece is enough to lose, and the return keeps the win below from being
    // reported as well.
    for (int i = 0; i < _count; ++i)
        if (!_uiApps[std::size_t(i)]->IsRight()) return _result.lose();
    _result.win();
}

}  // namespace game::puzzles
