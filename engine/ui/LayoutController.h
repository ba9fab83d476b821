// What the canvas' layout pass talks to. A LayoutController sets sizes or positions of
// elements (layout groups, size fitters); a LayoutSource tells the height an element would
// like for a given width (texts, layout groups).
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/AssetRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace eng {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Called each late frame, children before parents; cheap when nothing changed.
    virtual void updateLayout() = 0;
};

// The layout controllers enabled in a world, so that a canvas' layout pass visits only
// them instead of walking its whole tree every frame.
class LayoutRegistry : public DataAsset {
public:
    static LayoutRegistry& of(World& w) { return w.assets().get<LayoutRegistry>("ui.layoutControllers"); }
    void add(Component& c, LayoutController& lc) { entries_.push_back({&c, &lc}); }
    void remove(const Component& c) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.component == &c; }),
                       entries_.end());
    }
    struct Entry {
        Component* component;  // removed when disabled, so never dangling
        LayoutController* controller;
    };
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// A component that takes part in the layout pass while it is enabled.
class LayoutControllerComponent : public Component, public LayoutController {
protected:
    void onEnable() override { LayoutRegistry::of(world()).add(*this, *this); }
    void onDisable() override { LayoutRegistry::of(world()).remove(*this); }
};

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float preferredHeight(float width) = 0;
    virtual float preferredWidth() = 0;
};

}  // namespace eng
