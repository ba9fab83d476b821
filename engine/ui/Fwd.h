// Forward declarations of the the UI: canvas, rect transforms, widgets and the event system module, for headers that
// only name these types.
#pragma once

namespace eng {
class Button;
class Canvas;
class CanvasRegistry;
class ContentSizeFitter;
class EventSystem;
class Graphic;
class Image;
class InputField;
class LayoutController;
struct PointerEventData;
class RectMask2D;
class RectTransform;
class ScrollRect;
class Selectable;
class Text;
class Toggle;
class UiPainter;
class UiRenderLayer;
class VerticalLayoutGroup;
}  // namespace eng
