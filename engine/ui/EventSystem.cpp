/*
 * Turns one pointer's state into enter, exit, press, drag and click calls on component handlers.
 * Each frame picks the held or newly begun touch, raycasts its position, updates the chain of
 * entered objects, then presses or drags, and finally releases if the touch ended. Targets are
 * chosen at the press and kept in handles until release, so later steps follow the press and not
 * whatever is under the pointer by then. The event data is shared by all steps, so its position
 * and hit must be filled before a handler runs.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRaycaster.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

namespace {

bool isLive(const Component& c) { return c.isActiveAndEnabled(); }

// Counts only active, enabled components, so an object whose handler is disabled is passed over
// and a parent can take the event.
template <class H>
bool hasHandler(const GameObject& o) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        if (isLive(c) && dynamic_cast<H*>(&c)) return true;
    }
    return false;
}

// The search starts at the object itself and goes up the parents; null in gives null out.
template <class H>
GameObject* findUp(GameObject* o) {
    for (; o; o = o->parent())
        if (!o->isDestroyed() && hasHandler<H>(*o)) return o;
    return nullptr;
}

// Every enabled handler component of `o` gets the call. Indices are re-read because a
// handler may add components.
template <class H, class Fn>
void execute(GameObject* o, Fn&& fn) {
    if (!o || o->isDestroyed()) return;
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
        Component& c = o->componentAt(i);
        if (!isLive(c)) continue;
        if (auto* h = dynamic_cast<H*>(&c)) fn(*h);
    }
}

// An empty clip rect rejects every point, so fully masked content takes no hits.
bool insideClip(const Rect& clip, Vec2 p) { return clip.w > 0 && clip.h > 0 && clip.contains(p); }

}  // namespace

EventSystem::EventSystem(World& world) : world_(&world) {
    enterChain_.reserve(16);
    scratch_.reserve(16);
}

// Forgets the chain and the press without sending exit, up or end-drag events.
void EventSystem::shutdown() {
    enterChain_.clear();
    clearPress();
}

// Canvases are tried from the top down and the first with a hit wins, so lower ones are not asked.
// The point is converted for each canvas because each has its own scale and offset.
std::optional<PointerHit> EventSystem::raycastUi(Vec2 screen) {
    const auto& canvases = CanvasRegistry::of(*world_).inDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        Vec2 p = c->screenToCanvas(screen);
        GameObject* best = nullptr;
        c->forEachInDrawOrder([&](GameObject& o, const Rect& clip, bool clipped) {
            // Returning ends the visit of this object only; its children are still visited, with
            // their own clip.
            if (clipped && !insideClip(clip, p)) return;
            for (std::size_t i = 0; i < o.componentCount(); ++i) {
                auto* g = dynamic_cast<Graphic*>(&o.componentAt(i));
                if (g && isLive(*g) && g->raycastTarget && g->hitTest(p)) {
                    best = &o;  // later in drawing order means on top
                    return;
                }
            }
        });
        if (best) return PointerHit{best->handle(), c->canvasToWorld(p), true, c->handle<Canvas>()};
    }
    return std::nullopt;
}

std::optional<PointerHit> EventSystem::raycast(Vec2 screen) {
    if (auto ui = raycastUi(screen)) return ui;
    std::optional<SceneHit> best;
    world_->forEachSystem<SceneRaycaster>([&](SceneRaycaster& r) {
        auto h = r.raycastScreen(screen);
        if (!h || !h->object) return;
        // Equal distances go to the higher order: at distance 5, order 3 replaces order 2. A full
        // tie keeps the earlier hit.
        if (!best || h->distance < best->distance ||
            (h->distance == best->distance && h->order > best->order))
            best = h;
    });
    if (!best) return std::nullopt;
    return PointerHit{best->object, best->worldPoint, false, {}};
}

// While a finger is held, only its id is followed. Otherwise only a touch in its Began phase is
// accepted, so a second finger put down during a press is not picked up when the first lifts.
void EventSystem::frame() {
    if (!enabled) return;
    const Input& in = world_->input();
    const Touch* touch = nullptr;
    for (const Touch& t : in.touches()) {
        bool ours = finger_ >= 0 ? t.fingerId == finger_ : t.phase == TouchPhase::Began;
        if (ours) {
            touch = &t;
            break;
        }
    }
    if (touch) {
        bool began = finger_ < 0;
        if (began) finger_ = touch->fingerId;
        track(touch->position, began, touch->phase == TouchPhase::Ended,
              touch->phase == TouchPhase::Canceled);
    } else if (finger_ >= 0) {
        // Repeating the last position gives a zero delta, so no drag is sent, and the cancel
        // delivers the up without a click.
        track(data_.position, false, false, true);  // the touch vanished (input cleared)
    } else if (hoverEnabled) {
        hover(in.mousePosition());
    }
}

// Supplies a world position when the raycast finds nothing, as when a drag leaves every object.
// The canvas or camera of the press comes first, so a drag stays in the space it began in; then
// the topmost canvas, and with no canvas the raw pixels at z 0.
Vec3 EventSystem::pointerWorld(Vec2 pos) const {
    if (Canvas* c = pressCanvas_.get()) return c->screenToWorld(pos);
    if (Camera* cam = pressCamera_.get()) return cam->screenToWorldPoint(pos);
    const auto& canvases = CanvasRegistry::of(*world_).inDrawOrder();
    return canvases.empty() ? Vec3{pos.x, pos.y, 0} : canvases.back()->screenToWorld(pos);
}

GameObject* EventSystem::observe(Vec2 pos, bool fresh) {
    // A new press starts with zero delta, so the jump from the previous pointer position does not
    // count as movement.
    data_.delta = fresh ? Vec2{} : pos - data_.position;
    data_.position = pos;
    auto hit = raycast(pos);
    data_.currentHit = hit ? hit->object : Handle<GameObject>{};
    data_.hitIsUi = hit && hit->isUi;
    data_.worldPosition = hit ? hit->worldPoint : pointerWorld(pos);
    return data_.currentHit.get();
}

// Enter events precede the press. On the last frame drag still runs before release, so the final
// movement reaches the drag target ahead of its end-drag.
void EventSystem::track(Vec2 pos, bool began, bool ended, bool canceled) {
    GameObject* hit = observe(pos, began);
    updateEnter(hit);
    if (began) press(hit);
    else drag();
    if (ended || canceled) {
        release(canceled ? nullptr : hit, canceled);
        finger_ = -1;
        // Without hover nothing is under a lifted finger, so the whole chain is exited.
        if (!hoverEnabled) updateEnter(nullptr);
    }
}

void EventSystem::hover(Vec2 pos) { updateEnter(observe(pos, false)); }

void EventSystem::press(GameObject* hit) {
    data_.pressPosition = data_.position;
    data_.dragging = false;
    data_.eligibleForClick = true;
    GameObject* down = findUp<PointerDownHandler>(hit);
    upTarget_ = Handle<GameObject>::from(findUp<PointerUpHandler>(hit));
    clickTarget_ = Handle<GameObject>::from(findUp<PointerClickHandler>(hit));
    // The pressed object is the one with a down handler, else the up target, else the click
    // target. Drag compares it with the drag target, and input fields read it to notice presses
    // elsewhere.
    data_.pointerPress = Handle<GameObject>::from(down ? down : upTarget_ ? upTarget_.get() : clickTarget_.get());
    data_.pointerDrag = Handle<GameObject>::from(findUp<DragHandler>(hit));
    pressCanvas_ = nullptr;
    pressCamera_ = nullptr;
    if (data_.hitIsUi) {
        if (auto* rt = hit ? hit->getComponentInParent<Canvas>() : nullptr) pressCanvas_ = rt->handle<Canvas>();
    } else if (hit) {
        if (Camera* cam = Camera::main(*world_)) pressCamera_ = cam->handle<Camera>();
    }
    execute<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(data_); });
}

void EventSystem::drag() {
    GameObject* target = data_.pointerDrag.get();
    if (!target || data_.delta.sqrLength() <= 0) return;
    if (!data_.dragging) {
        // The distance is measured from the press point, not from the last frame: with a threshold
        // of 10, moving 6 across and 8 up gives exactly 10 and starts the drag.
        if (Vec2::distance(data_.position, data_.pressPosition) < dragThreshold) return;
        // A drag takes the pointer over: whatever else was pressed is released unclicked.
        GameObject* pressed = data_.pointerPress.get();
        // When the pressed object is also the drag target it keeps its up and click, so it can
        // still be clicked after a drag that ends over it.
        if (pressed && pressed != target) {
            execute<PointerUpHandler>(upTarget_.get(), [&](PointerUpHandler& h) { h.onPointerUp(data_); });
            upTarget_.reset();
            clickTarget_.reset();
            data_.pointerPress.reset();
            data_.eligibleForClick = false;
        }
        data_.dragging = true;
        execute<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.onBeginDrag(data_); });
    }
    // The target is read from its handle again because onBeginDrag may have run since the first
    // read.
    execute<DragHandler>(data_.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(data_); });
}

// The click handler is looked up again from the released object, so pressing one child of a button
// and releasing on another still clicks the button. A cancel passes a null hit and never clicks.
// The press is cleared last, so the handlers still see its data.
void EventSystem::release(GameObject* hit, bool canceled) {
    execute<PointerUpHandler>(upTarget_.get(), [&](PointerUpHandler& h) { h.onPointerUp(data_); });
    GameObject* clickHere = findUp<PointerClickHandler>(hit);
    GameObject* clickTarget = clickTarget_.get();
    if (!canceled && data_.eligibleForClick && clickTarget && clickTarget == clickHere)
        execute<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.onPointerClick(data_); });
    if (data_.dragging)
        execute<EndDragHandler>(data_.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(data_); });
    clearPress();
}

void EventSystem::clearPress() {
    upTarget_.reset();
    clickTarget_.reset();
    data_.pointerPress.reset();
    data_.pointerDrag.reset();
    data_.dragging = false;
    data_.eligibleForClick = false;
    pressCanvas_.reset();
    pressCamera_.reset();
}

// Exit the old chain and enter the new one below their first shared object, children
// first, as a pointer crossing nested elements would feel it.
void EventSystem::updateEnter(GameObject* target) {
    GameObject* old = enterChain_.empty() ? nullptr : enterChain_.front().get();
    // A null front can also mean the entered object is gone. With a null target and a chain left
    // over, the code goes on so that the surviving parents get their exit.
    if (old == target && (target || enterChain_.empty())) return;
    scratch_.clear();
    for (GameObject* o = target; o; o = o->parent()) scratch_.push_back(o->handle());
    auto inNew = [&](GameObject* o) {
        return std::any_of(scratch_.begin(), scratch_.end(), [o](auto& h) { return h.get() == o; });
    };
    // The first old object also found in the new chain stops the exits, and the enters stop at it
    // too. Moving from child A to child B of one panel exits A and enters B; the panel gets
    // neither.
    GameObject* common = nullptr;
    for (auto& h : enterChain_) {
        GameObject* o = h.get();
        if (!o) continue;
        if (inNew(o)) {
            common = o;
            break;
        }
        execute<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.onPointerExit(data_); });
    }
    // Set between the two loops, so exit handlers still see the previous object and enter handlers
    // the new one.
    data_.pointerEnter = Handle<GameObject>::from(target);
    for (auto& h : scratch_) {
        GameObject* o = h.get();
        if (!o || o == common) break;
        execute<PointerEnterHandler>(o, [&](PointerEnterHandler& x) { x.onPointerEnter(data_); });
    }
    // Swapping keeps the capacity of both vectors for the next change.
    std::swap(enterChain_, scratch_);
}

}  // namespace eng
