/*
 * Fills the inbox with equal numbers of work and spam rows, mixes them, and settles the result
 * from the removals that the rows report.
 */
#include "game/puzzles/deletespam/UIMail.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/puzzles/Feedback.h"

namespace game::puzzles {

void UIMail::Init(LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    if (!_contentContain || !_workItem || _otherItems.empty()) return;
    eng::Random& random = world().random();
    // The upper bound is exclusive, so the + 1 lets kMaxWork itself be drawn.
    _countItemWork = random.range(kMinWork, kMaxWork + 1);
    for (int i = 0; i < _countItemWork; ++i) {
        _allItems.push_back(_workItem(*_contentContain).handle());
        auto& spam = _otherItems[std::size_t(random.range(0, int(_otherItems.size())))];
        _allItems.push_back(spam(*_contentContain).handle());
    }
    const int rows = int(_allItems.size());
    // With 4 work mails there are 8 rows; the first 4 created, alternately work and spam, each
    // move to a random index from 0 to 7.
    for (int k = 0; k < rows / 2; ++k) _allItems[std::size_t(k)]->setSiblingIndex(std::size_t(random.range(0, rows)));
}

void UIMail::RemoveItem(bool isWorkItem) {
    // Rows can still be swiped after the end, and this keeps a second result from being reported.
    if (_ended) return;
    if (isWorkItem) {
        _ended = true;
        haptic(HapticPreset::Failure);
        _result.lose();
        return;
    }
    if (++_countTrashRemove == _countItemWork) {
        _ended = true;
        haptic(HapticPreset::Success);
        _result.win();
    }
}

}  // namespace game::puzzles
