// What the canvas' layout pass talks to. A LayoutController sets sizes or positions of
// elements (layout groups, size fitters); a LayoutSource tells the height an element would
// like for a given width (texts, layout groups).
#pragma once

namespace eng {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Called each late frame, children before parents; cheap when nothing changed.
    virtual void updateLayout() = 0;
};

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float preferredHeight(float width) = 0;
    virtual float preferredWidth() = 0;
};

}  // namespace eng
