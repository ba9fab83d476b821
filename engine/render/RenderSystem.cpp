// Index: gathering the frame's renderers in one walk; the 3D pass; the 2D pass with mask
// batches (kept layers that redraw only what changed); screen layers.
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BoxRenderer3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Camera3D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

// Records which cast succeeded in take(), so drawItem can use static_cast without testing the type
// again.
enum class ItemKind { Sprite, Line, Particles };

// One thing to draw in the 2D pass. The key is copied when gathered, so sorting does not ask the
// component again; the pointer does not own it and is meant for this frame.
struct Item {
    DrawKey key;
    ItemKind kind;
    Component* component;
};

// One visible side of a box, already projected to view pixels. depth is the distance from the eye
// to the side's centre and serves only for sorting.
struct Face {
    float depth;
    std::array<Vec2, 4> corners;
    Color color;
};

// The two off-screen pictures used when a masked batch gets no kept layer: one for the sprites,
// one for the masks.
constexpr int kContentSlot = 0, kMaskSlot = 1;
constexpr float kBoundsPad = 2;  // view pixels around a picture's quad (filtering spills over)

// A mask as it was stamped into a kept layer.
struct MaskStamp {
    const SpriteMask* mask;
    const void* sprite;
    // In view pixels, so moving or zooming the camera makes a stamp differ just as moving the mask
    // does.
    Vec2 position, size;
    float rotation;
    bool operator==(const MaskStamp&) const = default;
};

// What a kept masked layer holds: which batch, the content it was drawn from (a hash of
// its pictures and places) and the masks stamped into it, in the order they were met.
struct KeptLayer {
    // order and mode together identify the batch a layer belongs to; keptFor looks it up by them.
    int order = 0;
    MaskInteraction mode = MaskInteraction::None;
    bool valid = false;
    Vec2 view;
    std::uint64_t content = 0;
    Rect bounds;
    std::vector<MaskStamp> stamps;
    // The frame number of the last use. Zero marks a layer not yet used, as drawn frames count
    // from 1.
    std::uint64_t lastUsed = 0;
};

// Mixes the bytes into h one after another, so their order matters and several calls can be
// chained on the same h.
void hashBytes(std::uint64_t& h, const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
}

// The screen box a quad covers, whatever its rotation and pivot.
Rect boundsOf(const QuadDraw& q) {
    // The whole diagonal, not half of it, because the pivot may sit at a corner and the quad may
    // be turned any way. A 30 x 40 quad gives 50 + 2 = 52 to each side of its position.
    float reach = std::hypot(q.size.x, q.size.y) + kBoundsPad;
    return {q.position.x - reach, q.position.y - reach, 2 * reach, 2 * reach};
}

Rect unite(Rect a, Rect b) {
    // An empty a counts as nothing gathered yet, so a loop can start from a default Rect without
    // pulling the origin into the result.
    if (a.w <= 0 || a.h <= 0) return b;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    // Rectangles that do not overlap give a width or height of 0, not a negative one.
    return {x0, y0, std::max(0.0f, std::min(a.x + a.w, b.x + b.w) - x0), std::max(0.0f, std::min(a.y + a.h, b.y + b.h) - y0)};
}

}  // namespace

// The working state of RenderSystem. The lists are refilled for each use and keep their capacity,
// which saves allocations; gathered pointers belong to the current frame. kept and frame are what
// carries meaning from one frame to the next.
struct RenderSystem::Impl {
    std::vector<Item> items;
    std::vector<SpriteMask*> masks;
    std::vector<BoxRenderer3D*> boxes;
    std::vector<Face> faces;
    std::vector<Renderer2D::Vertex> triangles;
    std::vector<Vec2> linePoints;
    std::vector<ScreenLayer*> orderedLayers;
    Camera* camera = nullptr;
    Camera3D* camera3d = nullptr;
    bool cameraTagged = false;
    std::array<KeptLayer, Renderer2D::kMaskedLayers> kept;
    std::vector<MaskStamp> stamps;  // this frame's, reused
    std::uint64_t frame = 0;

    void clear() {
        // kept is left alone on purpose: its layers are worth something only if they outlive the
        // frame.
        items.clear();
        masks.clear();
        boxes.clear();
        camera = nullptr;
        camera3d = nullptr;
        cameraTagged = false;
    }

    void take(Component& c) {
        // A component lands in the first list whose type matches. Sprites, lines and particles
        // share items so they can be sorted together; masks and boxes stay in the order they were
        // met.
        if (auto* s = dynamic_cast<SpriteRenderer*>(&c)) items.push_back({s->drawKey(), ItemKind::Sprite, s});
        else if (auto* l = dynamic_cast<LineRenderer*>(&c)) items.push_back({l->drawKey(), ItemKind::Line, l});
        else if (auto* p = dynamic_cast<ParticleBurst*>(&c)) items.push_back({p->drawKey(), ItemKind::Particles, p});
        else if (auto* m = dynamic_cast<SpriteMask*>(&c)) masks.push_back(m);
        else if (auto* b = dynamic_cast<BoxRenderer3D*>(&c)) boxes.push_back(b);
        else if (auto* cam = dynamic_cast<Camera*>(&c)) takeCamera(*cam);
        else if (auto* c3 = dynamic_cast<Camera3D*>(&c); c3 && !camera3d) camera3d = c3;
    }

    void takeCamera(Camera& cam) {
        bool tagged = cam.gameObject().compareTag("MainCamera");
        // The first camera met is used until a tagged one turns up; after that no other replaces
        // it. With an untagged A, then tagged B and C, the choice is B.
        if (!camera || (tagged && !cameraTagged)) {
            camera = &cam;
            cameraTagged = tagged;
        }
    }

    void walk(GameObject& o) {
        // An inactive or destroyed object ends the walk for its whole subtree, so its children are
        // not looked at.
        if (!o.activeInHierarchy() || o.isDestroyed()) return;
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            Component& c = o.componentAt(i);
            if (c.isActiveAndEnabled() && !c.isDestroyPending()) take(c);
        }
        // Children come after their parent's own components. This fixed order also decides the
        // order of masks, which drawKept compares from frame to frame.
        for (std::size_t i = 0; i < o.childCount(); ++i) walk(o.child(i));
    }

    void gather(const World& world) {
        clear();
        for (Scene* s : const_cast<World&>(world).scenes().loadedScenes())
            for (std::size_t i = 0; i < s->rootCount(); ++i) walk(s->root(i));
        // std::sort does not keep the order of equal elements; the creation stamp in the key
        // settles ties, so overlapping items do not swap places between frames.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return drawsBefore(a.key, b.key); });
    }

    // --- 3D pass -------------------------------------------------------------------------

    void addFaces(const BoxRenderer3D& box, const Camera3D& cam) {
        const Transform& t = box.transform();
        Quat q = t.rotation();
        // Half the box's size along each of its own axes, with the scale of the object and its
        // parents applied.
        Vec3 half = Vec3::scale(box.size, t.lossyScale()) * 0.5f;
        Vec3 centre = t.position(), eye = cam.transform().position();
        static constexpr Vec3 kLight{-0.35f, 0.8f, -0.5f};
        Vec3 light = kLight.normalized();
        // Each face: its normal axis and sign; corners walk around it.
        for (int axis = 0; axis < 3; ++axis)
            for (float sign : {-1.0f, 1.0f}) {
                Vec3 n{axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
                // u is a unit axis at right angles to n, and v completes the pair. For the +x side
                // n = (1,0,0), u = (0,0,1) and v = (0,-1,0), so n ± u ± v, scaled by half, gives
                // the four corners.
                Vec3 u{axis == 1 ? 1.0f : 0, axis == 2 ? 1.0f : 0, axis == 0 ? 1.0f : 0};
                Vec3 v = Vec3::cross(n, u);
                Vec3 worldN = q.rotate(n);
                Vec3 faceCentre = centre + q.rotate(Vec3::scale(n, half));
                // For a closed box the sides turned from the eye are hidden by the others, so they
                // are dropped before any projecting. A side seen exactly edge-on goes too.
                if (Vec3::dot(worldN, eye - faceCentre) <= 0) continue;  // facing away
                Face f{Vec3::distance(eye, faceCentre), {}, box.color};
                bool visible = true;
                const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
                for (int k = 0; k < 4 && visible; ++k) {
                    Vec3 local = Vec3::scale(n + u * su[k] + v * sv[k], half);
                    auto p = cam.worldToScreen(centre + q.rotate(local));
                    // There is no clipping: a single corner behind the near plane drops the whole
                    // side.
                    if (!p) visible = false;
                    else f.corners[std::size_t(k)] = p->xy();
                }
                if (!visible) continue;
                // Brightness runs from 0.55 for sides turned from the light to 1 for a side facing
                // it squarely. Both vectors must have unit length for that range to hold.
                float shade = 0.55f + 0.45f * std::max(0.0f, Vec3::dot(worldN, light));
                f.color = {box.color.r * shade, box.color.g * shade, box.color.b * shade, box.color.a};
                faces.push_back(f);
            }
    }

    void drawBoxes(Renderer2D& r) {
        if (!camera3d || boxes.empty()) return;
        faces.clear();
        for (auto* b : boxes) addFaces(*b, *camera3d);
        // No depth buffer is used, so far sides are painted first and near ones cover them.
        // Sorting goes by side centres across all boxes together.
        std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
        triangles.clear();
        for (const auto& f : faces)
            for (int k : {0, 1, 2, 0, 2, 3}) triangles.push_back({f.corners[std::size_t(k)], f.color});
        r.drawTriangles(triangles);
    }

    // --- 2D pass -------------------------------------------------------------------------

    QuadDraw quadOf(const Transform& t, Vec2 worldSize, Color color) const {
        // Needs a camera; drawWorld returns early without one. A sprite 2 units wide at scale 1.5
        // and 100 pixels per unit comes out 300 pixels wide. Of the rotation only the z angle is
        // kept, and the quad turns about its centre.
        Vec3 scale = t.lossyScale();
        float ppu = camera->pixelsPerUnit();
        return QuadDraw{camera->worldToScreenPoint(t.position()),
                        {worldSize.x * scale.x * ppu, worldSize.y * scale.y * ppu},
                        t.eulerAngles().z, {0.5f, 0.5f}, color};
    }

    void drawSprite(Renderer2D& r, const SpriteRenderer& s) const {
        QuadDraw q = quadOf(s.transform(), s.drawSize(), s.color);
        q.flipX = s.flipX;
        q.flipY = s.flipY;
        r.drawSprite(s.sprite, q);
    }

    void drawLine(Renderer2D& r, const LineRenderer& l) {
        linePoints.clear();
        // worldPosition settles whether the points are local or in world space, so only view
        // pixels reach the renderer.
        for (int i = 0; i < l.positionCount(); ++i) linePoints.push_back(camera->worldToScreenPoint(l.worldPosition(i)));
        float width = l.width * camera->pixelsPerUnit();
        if (l.staticPicture) r.drawStaticPolyline(linePoints, width, l.startColor, l.endColor);
        else r.drawPolyline(linePoints, width, l.startColor, l.endColor);
    }

    void drawParticles(Renderer2D& r, const ParticleBurst& b) const {
        float ppu = camera->pixelsPerUnit();
        for (const auto& p : b.particles()) {
            if (!p.alive) continue;
            // k is the share of life used up, 0 at birth and 1 at the end. A lifetime of zero or
            // less counts as the end, which avoids dividing by it.
            float k = b.lifetime > 0 ? std::clamp(p.age / b.lifetime, 0.0f, 1.0f) : 1.0f;
            float size = lerp(b.startSize, b.endSize, k) * ppu;
            QuadDraw q{camera->worldToScreenPoint(p.position), {size, size}, 0, {0.5f, 0.5f},
                       Color::lerp(b.startColor, b.endColor, k)};
            q.steadySize = false;
            r.drawSprite(b.sprite, q);
        }
    }

    void drawItem(Renderer2D& r, const Item& it) {
        switch (it.kind) {
            case ItemKind::Sprite: drawSprite(r, *static_cast<SpriteRenderer*>(it.component)); break;
            case ItemKind::Line: drawLine(r, *static_cast<LineRenderer*>(it.component)); break;
            case ItemKind::Particles: drawParticles(r, *static_cast<ParticleBurst*>(it.component)); break;
        }
    }

    static MaskInteraction interactionOf(const Item& it) {
        // Only sprites carry a mask setting; lines and particles are drawn unmasked and break up a
        // run of masked sprites.
        return it.kind == ItemKind::Sprite ? static_cast<SpriteRenderer*>(it.component)->maskInteraction
                                           : MaskInteraction::None;
    }

    bool anyMaskFor(int order) const {
        return std::any_of(masks.begin(), masks.end(), [&](SpriteMask* m) { return m->affects(order); });
    }

    // Draws items [from, to) — masked sprites of one interaction and sorting order —
    // through the union of the masks that cover that order.
    void drawMaskedBatch(Renderer2D& r, std::size_t from, std::size_t to, MaskInteraction mode) {
        int order = items[from].key.sortingOrder;
        // With no mask covering this order there is no inside, so sprites shown inside vanish, and
        // those shown outside are drawn plainly without any off-screen work.
        if (!anyMaskFor(order)) {
            if (mode == MaskInteraction::VisibleOutsideMask)
                for (std::size_t i = from; i < to; ++i) drawItem(r, items[i]);
            return;
        }
        // The kept layer is tried first. The steps below run only when every layer already serves
        // another batch this frame, and they redraw everything.
        if (drawKept(r, from, to, mode)) return;
        // Shown inside the masks, the content can only show within their bounds: only
        // there is it drawn and composited. Shown outside, it may show anywhere.
        Rect area = mode == MaskInteraction::VisibleInsideMask ? maskBounds(order) : Rect{};
        r.beginOffscreen(kContentSlot, Color::clear(), area);
        for (std::size_t i = from; i < to; ++i) drawItem(r, items[i]);
        r.beginOffscreen(kMaskSlot, Color::clear(), area);
        for (SpriteMask* m : masks)
            if (m->affects(order)) r.drawSprite(m->sprite, quadOf(m->transform(), m->drawSize(), Color::white()));
        r.compositeMasked(kContentSlot, kMaskSlot, mode == MaskInteraction::VisibleOutsideMask, area);
    }

    // The view pixels the masks covering `order` may cover (turned quads included), with a
    // pixel to spare for the rounding of their edges.
    Rect maskBounds(int order) const {
        // Starting from reversed extremes lets the first mask set all four edges. The caller has
        // made sure that at least one mask affects this order.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (SpriteMask* m : masks) {
            if (!m->affects(order)) continue;
            QuadDraw q = quadOf(m->transform(), m->drawSize(), Color::white());
            float c = std::cos(q.rotation * kDegToRad), s = std::sin(q.rotation * kDegToRad);
            float hw = std::fabs(q.size.x) * 0.5f, hh = std::fabs(q.size.y) * 0.5f;
            // Half the width and height of the upright box around a turned quad. A 100 x 20 mask
            // turned by 90 degrees has ex = 10 and ey = 50.
            float ex = std::fabs(c) * hw + std::fabs(s) * hh, ey = std::fabs(s) * hw + std::fabs(c) * hh;
            x0 = std::min(x0, q.position.x - ex), x1 = std::max(x1, q.position.x + ex);
            y0 = std::min(y0, q.position.y - ey), y1 = std::max(y1, q.position.y + ey);
        }
        return {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
    }

    // The batch's hash and screen bounds, from the pictures and places it would draw.
    std::uint64_t contentOf(std::size_t from, std::size_t to, Rect& bounds) const {
        std::uint64_t h = 1469598103934665603ull;
        bounds = {};
        for (std::size_t i = from; i < to; ++i) {
            // The cast holds because only sprites have an interaction other than None, so only
            // they reach a masked batch.
            const auto& s = *static_cast<const SpriteRenderer*>(items[i].component);
            QuadDraw q = quadOf(s.transform(), s.drawSize(), s.color);
            // Pictures are told apart by address, of the renderer and of its sprite definition; no
            // pixels are read.
            const void* what[2] = {&s, s.sprite.definition()};
            // Places are hashed in view pixels, so a camera move changes the result. The flips
            // share one number from 0 to 3. Plain arrays have no padding bytes, which could
            // otherwise alter the hash at random.
            float place[10] = {q.position.x, q.position.y, q.size.x, q.size.y, q.rotation,
                               q.color.r, q.color.g, q.color.b, q.color.a, float(s.flipX) + 2.0f * float(s.flipY)};
            hashBytes(h, what, sizeof what);
            hashBytes(h, place, sizeof place);
            bounds = unite(bounds, boundsOf(q));
        }
        return h;
    }

    KeptLayer* keptFor(int order, MaskInteraction mode) {
        // A layer that already serves this order and mode is preferred, as its picture may still
        // be right.
        for (auto& k : kept)
            if (k.valid && k.order == order && k.mode == mode) return &k;
        KeptLayer* oldest = &kept[0];
        for (auto& k : kept)
            if (k.lastUsed < oldest->lastUsed) oldest = &k;
        // If even the least recently used layer was used in this frame, all were, and taking one
        // would throw away work just done. The caller then draws without a layer.
        if (oldest->lastUsed == frame) return nullptr;  // every layer is in use this frame
        *oldest = KeptLayer{};
        oldest->order = order;
        oldest->mode = mode;
        return oldest;
    }

    // Draws the batch through a kept layer, redrawing only what changed since the last
    // frame: nothing when neither content nor masks did, only the new masks' area when
    // masks were added after the ones stamped before. False when no layer is free.
    bool drawKept(Renderer2D& r, std::size_t from, std::size_t to, MaskInteraction mode) {
        int order = items[from].key.sortingOrder;
        KeptLayer* k = keptFor(order, mode);
        if (!k) return false;
        // The position in kept is also the layer's number in Renderer2D, so the notes and the
        // picture must stay paired.
        int index = int(k - kept.data());
        k->lastUsed = frame;
        Rect bounds;
        std::uint64_t content = contentOf(from, to, bounds);
        // Parts outside the view cannot show, so neither composing nor drawing needs to cover
        // them.
        bounds = intersect(bounds, {0, 0, r.viewSize().x, r.viewSize().y});
        stamps.clear();
        for (SpriteMask* m : masks)
            if (m->affects(order)) {
                QuadDraw q = quadOf(m->transform(), m->drawSize(), Color::white());
                stamps.push_back({m, m->sprite.definition(), q.position, q.size, q.rotation});
            }
        // The layer starts over when it is new, the sprites differ, the view was resized or the
        // renderer no longer holds its picture.
        bool contentChanged = !k->valid || k->content != content || k->view != r.viewSize() || !r.layerKept(index);
        // True when the old stamps are an unchanged beginning of the new list, which includes no
        // change at all. From A, B to A, B, C only C is stamped; if A moves or B goes, all are
        // stamped again. The size test must come first, because std::equal reads as many new
        // stamps as there are old ones.
        bool added = !contentChanged && stamps.size() >= k->stamps.size() &&
                     std::equal(k->stamps.begin(), k->stamps.end(), stamps.begin());
        std::size_t first = added ? k->stamps.size() : 0;
        bool inverse = mode == MaskInteraction::VisibleOutsideMask;
        if (contentChanged) {
            r.beginLayerContent(index);
            for (std::size_t i = from; i < to; ++i) drawItem(r, items[i]);
        }
        // Skipped when the content and all the masks are as before; the layer is then only drawn.
        if (!added || first < stamps.size()) {
            r.beginLayerMasks(index, !added);
            Rect region;
            for (std::size_t i = first; i < stamps.size(); ++i) {
                QuadDraw q{stamps[i].position, stamps[i].size, stamps[i].rotation, {0.5f, 0.5f}, Color::white()};
                r.drawSprite(stamps[i].mask->sprite, q);
                region = unite(region, boundsOf(q));
            }
            // After an addition only the area around the new masks is composed again, within the
            // batch's bounds. Otherwise the whole bounds are.
            r.composeLayer(index, added ? intersect(region, bounds) : bounds, inverse, contentChanged);
        }
        // The notes are updated after the layer, so they describe what it now holds. Swapping the
        // stamp lists lets both keep their memory for the next frame.
        k->valid = true;
        k->content = content;
        k->view = r.viewSize();
        k->bounds = bounds;
        std::swap(k->stamps, stamps);
        // Runs even when nothing was redrawn, since the screen is cleared each frame and needs the
        // layer again.
        r.drawLayer(index, bounds);
        return true;
    }

    void drawWorld(Renderer2D& r) {
        // Sprites, lines and particles need a 2D camera; boxes are drawn separately and do not.
        if (!camera) return;
        std::size_t i = 0;
        while (i < items.size()) {
            MaskInteraction mode = interactionOf(items[i]);
            if (mode == MaskInteraction::None) {
                drawItem(r, items[i++]);
                continue;
            }
            // A batch is a run of neighbours with the same interaction and sorting order. An
            // unmasked item between two such sprites splits them into two batches, which keeps the
            // draw order. j starts past i, so the loop moves on each time.
            std::size_t j = i + 1;
            while (j < items.size() && interactionOf(items[j]) == mode &&
                   items[j].key.sortingOrder == items[i].key.sortingOrder)
                ++j;
            drawMaskedBatch(r, i, j, mode);
            i = j;
        }
    }
};

RenderSystem::RenderSystem(Display& display) : display_(display), impl_(std::make_unique<Impl>()) {}

RenderSystem::~RenderSystem() = default;

// Adding the same layer twice has no effect. Only its address is stored, so a layer must be
// removed before it is destroyed.
void RenderSystem::addLayer(ScreenLayer& layer) {
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void RenderSystem::removeLayer(ScreenLayer& layer) { std::erase(layers_, &layer); }

void RenderSystem::drawFrame(const World& world) {
    Impl& s = *impl_;
    Renderer2D& r = display_.renderer();
    s.gather(world);
    // Raised before drawing so that the first frame is 1; at 0, unused layers would look taken to
    // keptFor.
    ++s.frame;
    Vec2 view = display_.viewSize();
    // The cameras must know the view size before drawBoxes and drawWorld turn world points into
    // view pixels with them.
    if (s.camera) s.camera->setViewportSize(view);
    if (s.camera3d) s.camera3d->setViewportSize(view);
    // The 2D camera's colour wins when both kinds are present, and black stands in when there is
    // neither.
    Color background = s.camera ? s.camera->backgroundColor
                       : s.camera3d ? s.camera3d->backgroundColor
                                    : Color::black();
    display_.beginFrame(background);
    // Boxes go first, so the 2D world lies over them whatever their depth, and the screen layers
    // over both.
    s.drawBoxes(r);
    s.drawWorld(r);

    // Layers in ascending order, ties in the order added (an insertion sort keeps both).
    s.orderedLayers.assign(layers_.begin(), layers_.end());
    for (std::size_t i = 1; i < s.orderedLayers.size(); ++i)
        for (std::size_t j = i; j > 0 && s.orderedLayers[j - 1]->layerOrder() > s.orderedLayers[j]->layerOrder(); --j)
            std::swap(s.orderedLayers[j - 1], s.orderedLayers[j]);
    for (ScreenLayer* layer : s.orderedLayers) layer->draw(r);
    r.settleClear();  // a frame that drew nothing still shows its background
    ++frames_;
}

void RenderSystem::render() {
    // While drawing is off nothing is presented either, so queued window screenshots wait until it
    // is on again.
    if (!drawing) return;
    // Without a current world no new frame is begun, but present is still called.
    if (World* w = World::current()) drawFrame(*w);
    display_.present();
}

}  // namespace eng
