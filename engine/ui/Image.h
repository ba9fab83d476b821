// A UI picture: a sprite, or a plain (optionally rounded) rectangle of its colour when it
// has none. The colour tints the sprite and carries the alpha. A fill amount below 1 shows
// only part of it (from the left, or from the bottom).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    Sprite sprite;                // empty: a plain rectangle
    bool preserveAspect = false;  // fit the sprite inside the rect, keeping its proportions
    float cornerRadius = 0;       // canvas units, plain rectangles only
    float fillAmount = 1;         // 0..1
    FillMethod fillMethod = FillMethod::Horizontal;

    // Sizes the rect to the sprite's native size (one world unit = 100 canvas units).
    void setNativeSize();
    // The part of the rect the picture covers (own space), aspect and fill applied.
    Rect drawnRect() const;

    void draw(UiPainter& painter) override;
};

}  // namespace eng
