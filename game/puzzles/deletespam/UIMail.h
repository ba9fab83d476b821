// The delete-spam puzzle (TypeLevel::DeleteSpam): an inbox of 4 or 5 work mails and as
// many spam mails, in mixed order. Swiping a spam row away counts it; the last one wins at
// the moment it passes the threshold. Swiping a work row away loses at once.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "game/flow/LevelKind.h"

namespace game::puzzles {

class UIMail : public eng::Component {
public:
    static constexpr int kMinWork = 4, kMaxWork = 5;

    // An object template: builds one row under the given parent and returns its root.
    using RowTemplate = std::function<eng::GameObject&(eng::GameObject& parent)>;

    // Designer-set.
    eng::GameObject* _contentContain = nullptr;  // the list (a vertical layout), a child of this widget
    RowTemplate _workItem;                       // the row of a work mail
    std::vector<RowTemplate> _otherItems;        // rows of spam mails

    void Init(LevelResult result = {});
    void RemoveItem(bool isWorkItem);

    int CountItemWork() const { return _countItemWork; }
    int CountTrashRemove() const { return _countTrashRemove; }
    const std::vector<eng::Handle<eng::GameObject>>& AllItems() const { return _allItems; }

private:
    int _countItemWork = 0;
    int _countTrashRemove = 0;
    bool _ended = false;  // the result has been reported
    std::vector<eng::Handle<eng::GameObject>> _allItems;  // creation order; empty once deleted
    LevelResult _result;
};

}  // namespace game::puzzles
