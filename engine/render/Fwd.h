// Forward declarations of the rendering: cameras, renderers, sprites, textures module, for headers that
// only name these types.
#pragma once

namespace eng {
class BoxRenderer3D;
class Camera;
class Camera3D;
class Display;
class FontCache;
class LineRenderer;
class ParticleBurst;
class RenderSystem;
class Renderer2D;
class ScreenLayer;
class SizedTextureCache;
class Sprite;
class SpriteMask;
class SpriteRenderer;
struct TextLayout;
struct TextStyle;
class Texture;
}  // namespace eng
