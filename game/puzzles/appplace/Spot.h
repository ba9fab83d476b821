// An icon spot of the app-place home screen, in one of the four folders.
#pragma once

#include "engine/core/Component.h"

namespace game::puzzles {

class Spot : public eng::Component {
public:
    int _folderID = 0;       // designer-set: 0 to 3
    bool IsHaveApp = false;  // an app stands here

    int FolderID() const { return _folderID; }
};

// Marks a folder's object on the home screen; it has no behaviour.
class AppFolder : public eng::Component {};

}  // namespace game::puzzles
