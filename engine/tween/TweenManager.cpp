// The tween pool, the per-frame step of every tween and the Tween handle's methods.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/core/Transform.h"
#include "engine/time/GameClock.h"

namespace eng {

namespace {

constexpr double kTimeTolerance = 1e-6;  // summed frame times must still land on the end

// An empty getter leaves the start at zero unless it is set on the handle; an empty setter turns
// each write into a no-op.
template <class T>
struct ValueIo {
    std::function<T()> get;
    std::function<void(T)> set;
};
// Kept apart from ValueIo<Vec3> because write() adds a path offset to the start here, instead of
// mixing towards an end value.
struct ShakeIo {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
};
struct VirtualIo {
    std::function<void(float)> set;
};
// First alternative of Access, so a fresh or released slot holds it and writes nothing until a
// maker installs something else.
struct CallIo {};

using Access = std::variant<CallIo, ValueIo<float>, ValueIo<int>, ValueIo<Vec2>, ValueIo<Vec3>,
                            ValueIo<Color>, ShakeIo, VirtualIo>;

template <class T>
T as(const TweenValue& v) {
    if constexpr (std::is_same_v<T, float>) return v.asFloat();
    else if constexpr (std::is_same_v<T, int>) return v.asInt();
    else if constexpr (std::is_same_v<T, Vec2>) return v.asVec2();
    else if constexpr (std::is_same_v<T, Vec3>) return v.asVec3();
    else return v.asColor();
}

// NaN, infinities and negative values become 0, so the time arithmetic and the divisions by
// duration see only finite, non-negative settings.
float finiteOrZero(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }

}  // namespace

TweenTarget::TweenTarget(const Transform& t) : key(&t), owner(&t.gameObject()) {}
TweenTarget::TweenTarget(const Component& c) : key(&c), owner(&c.gameObject()) {}

// One pooled tween. takeSlot() hands it out, create() marks it live, step() moves it on, kill()
// ends it and release() resets it for reuse. Handles name it by index and generation, so a handle
// from an earlier use no longer resolves.
struct TweenManager::Slot {
    // Identity in the pool.
    std::uint32_t generation = 1;
    // Unlike the index, not reused: passes compare it with nextSerial_ to leave out tweens made
    // while they run.
    std::uint64_t serial = 0;
    bool live = false;  // handed out and not killed

    // Settings.
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    float duration = 0;
    bool unscaled = false;
    bool autoKill = true;
    const void* target = nullptr;
    Handle<GameObject> owner;
    bool hasOwner = false;
    // The owner's deactivation count when the tween was bound. Comparing counts rather than the
    // current active state also catches an owner switched off and on again between two looks.
    std::uint64_t ownerEpoch = 0;

    // Progress.
    bool playing = true;
    bool started = false;   // the delay has passed and the start value is known
    bool complete = false;
    bool startSet = false;  // the start value was given, not read
    double delayLeft = 0;
    // Delay time is not included. This is the only measure of progress: the loop index, the
    // direction and the written value are all derived from it.
    double position = 0;    // seconds into the loops
    int wrappedLoops = 0;   // loops folded out of `position` by endless tweens
    std::uint32_t rewinds = 0;  // bumped by restart and value changes

    TweenValue start, end;
    Access access;
    std::vector<Vec3> path;  // shake offsets; the storage stays with the slot
    std::function<void()> onUpdate, onComplete;

    bool ownerLost() const {
        if (!hasOwner) return false;
        GameObject* o = owner.get();
        return !o || o->deactivationCount() != ownerEpoch;
    }
    bool endless() const { return loops < 0; }
    double total() const { return double(duration) * loops; }
    // The loop a moment belongs to; a loop's last moment is its own, so a restarting
    // loop shows its end value before it starts over.
    int loopAt(double pos) const {
        if (duration <= 0 || pos <= 0) return 0;
        // With duration 2, position 2.0 gives ceil(1 - tolerance) - 1 = 0, still the first loop,
        // while 2.5 gives ceil(1.25) - 1 = 1.
        return std::max(0, int(std::ceil(pos / duration - kTimeTolerance)) - 1);
    }
    int loopsPassed() const {
        // Here a boundary counts as passed, unlike in loopAt(): with duration 2, position 2.0
        // gives 1 finished loop.
        return duration > 0 ? int(std::floor(position / duration + kTimeTolerance)) : 0;
    }

    std::optional<TweenValue> read() const {
        return std::visit(
            [](const auto& io) -> std::optional<TweenValue> {
                using Io = std::decay_t<decltype(io)>;
                if constexpr (std::is_same_v<Io, CallIo> || std::is_same_v<Io, VirtualIo>) {
                    return std::nullopt;
                } else {
                    if (!io.get) return std::nullopt;
                    return TweenValue(io.get());
                }
            },
            access);
    }

    // Writes the value at eased fraction `f` of the way from start to end.
    void write(float f) {
        std::visit(
            [&](auto& io) {
                using Io = std::decay_t<decltype(io)>;
                if constexpr (std::is_same_v<Io, CallIo>) {
                    return;
                } else if constexpr (std::is_same_v<Io, ShakeIo>) {
                    if (io.set) io.set(start.asVec3() + shakeOffset(path, f));
                } else if constexpr (std::is_same_v<Io, VirtualIo>) {
                    if (io.set) io.set(TweenValue::mix(start, end, f).asFloat());
                } else {
                    using T = decltype(io.get());
                    // T is the getter's return type, so the mixed floats are turned back into what
                    // the setter takes; an int is rounded, not truncated.
                    if (io.set) io.set(as<T>(TweenValue::mix(start, end, f)));
                }
            },
            access);
    }

    // The value at `pos` seconds into the loops; a yoyo loop of odd index runs backwards.
    void writeAt(double pos) {
        // A zero duration has no fraction to compute, and dividing by it must be avoided, so the
        // tween goes straight to its last value.
        if (duration <= 0) return writeFinal();
        int loop = loopAt(pos);
        double local = std::clamp(pos - double(loop) * duration, 0.0, double(duration));
        float u = float(local / duration);
        // Flipped before easing, so the way back retraces the same curve. With duration 2,
        // position 2.5 is loop 1, local 0.5, u 0.25, which becomes 0.75.
        if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
        write(evaluate(ease, u));
    }

    // Where the last loop ends: the end value, or the start after an even yoyo.
    void writeFinal() {
        // Passes 0 or 1 to write() without easing, so a value tween lands exactly on its start or
        // end. Two yoyo loops have last index 1 and finish on the start; an endless tween has no
        // last loop and is treated as a single forward one.
        int last = endless() ? 0 : loops - 1;
        bool backwards = loopType == LoopType::Yoyo && last % 2 == 1;
        write(backwards ? 0.0f : 1.0f);
    }

    // Runs when the delay is over, so the start is the value the object has then, not the one at
    // creation. startSet then stays true, and later restarts reuse that start instead of reading a
    // half-animated value.
    void begin() {
        started = true;
        if (startSet) return;
        if (auto v = read()) start = *v;
        startSet = true;
    }
};

TweenManager::TweenManager(const GameClock& clock, std::size_t prewarm) : clock_(&clock) {
    slots_.reserve(prewarm);
    // At least one entry, so the modulo on the ring size is valid even with a prewarm of 0.
    freeRing_.assign(std::max<std::size_t>(prewarm, 1), 0);
    for (std::size_t i = 0; i < prewarm; ++i) {
        slots_.push_back(std::make_unique<Slot>());
        freeRing_[freeCount_++] = std::uint32_t(i);
    }
    pendingFree_.reserve(prewarm);
}

TweenManager::~TweenManager() = default;

// ---- pool ----------------------------------------------------------------------------

void TweenManager::grow() {
    // Called only when no slot is free, so the ring can be laid out anew.
    std::size_t old = slots_.size();
    // Doubles the pool, with 16 as the smallest step: 0 becomes 16, 256 becomes 512. The ring gets
    // one entry per slot, so it can hold them all free at once and release() cannot overrun it.
    std::size_t added = std::max<std::size_t>(old, 16);
    freeRing_.assign(old + added, 0);
    freeHead_ = 0;
    for (std::size_t i = 0; i < added; ++i) {
        slots_.push_back(std::make_unique<Slot>());
        freeRing_[freeCount_++] = std::uint32_t(old + i);
    }
}

std::uint32_t TweenManager::takeSlot() {
    if (freeCount_ == 0) grow();
    std::uint32_t i = freeRing_[freeHead_];
    freeHead_ = (freeHead_ + 1) % freeRing_.size();
    --freeCount_;
    return i;
}

// The slot must already be out of use. Resetting it drops the callbacks and whatever they
// captured; the raised generation makes old handles stale, and the path vector is carried across
// so its storage is reused.
void TweenManager::release(std::uint32_t i) {
    Slot& s = *slots_[i];
    std::vector<Vec3> path = std::move(s.path);
    std::uint32_t generation = s.generation + 1;
    s = Slot{};
    s.generation = generation == 0 ? 1 : generation;  // 0 never matches a live slot
    path.clear();
    s.path = std::move(path);
    // Appends behind the newest free slot. In a ring of 16 with head 14 and 3 free, the index goes
    // to (14 + 3) % 16 = 1.
    freeRing_[(freeHead_ + freeCount_) % freeRing_.size()] = i;
    ++freeCount_;
}

// Common first half of each maker: takes a slot, counts it and binds the owner. The slot starts
// out playing with default settings, and the caller fills in access and values before the next
// advance().
Tween TweenManager::create(TweenTarget target, float duration) {
    std::uint32_t i = takeSlot();
    Slot& s = *slots_[i];
    s.live = true;
    ++liveCount_;
    s.serial = nextSerial_++;
    s.duration = finiteOrZero(duration);
    s.target = target.key;
    if (target.owner) {
        s.hasOwner = true;
        s.owner = target.owner->handle();
        s.ownerEpoch = target.owner->deactivationCount();
    }
    return Tween(this, i, s.generation);
}

// The gate for handle operations. Even a query through it can kill: a tween whose owner is lost is
// ended here without completing, so its handle goes dead before the next frame does the same.
TweenManager::Slot* TweenManager::resolve(const Tween& t) {
    if (t.manager_ != this || t.index_ >= slots_.size()) return nullptr;
    Slot& s = *slots_[t.index_];
    if (!s.live || s.generation != t.generation_) return nullptr;
    if (s.ownerLost()) {
        kill(t.index_, false);
        return nullptr;
    }
    return &s;
}

std::size_t TweenManager::activeCount() const {
    std::size_t n = 0;
    // Being const, it cannot kill tweens with a lost owner, so it leaves them out of the count.
    for (auto& s : slots_) n += (s->live && !s->ownerLost()) ? 1 : 0;
    return n;
}

// ---- making tweens --------------------------------------------------------------------

namespace {
template <class T>
Access valueAccess(std::function<T()> get, std::function<void(T)> set) {
    return ValueIo<T>{std::move(get), std::move(set)};
}
}  // namespace

// The slot is looked up after create(), which may have grown the pool. The start is left unset on
// purpose, so begin() reads it from the getter.
#define ENG_VALUE_TWEEN(Name, T)                                                              \
    Tween TweenManager::Name(TweenTarget target, std::function<T()> get,                     \
                             std::function<void(T)> set, T to, float duration) {             \
        Tween t = create(target, duration);                                                   \
        Slot& s = *slots_[t.index_];                                                          \
        s.access = valueAccess<T>(std::move(get), std::move(set));                           \
        s.end = to;                                                                           \
        return t;                                                                             \
    }
ENG_VALUE_TWEEN(tweenFloat, float)
ENG_VALUE_TWEEN(tweenInt, int)
ENG_VALUE_TWEEN(tweenVec2, Vec2)
ENG_VALUE_TWEEN(tweenVec3, Vec3)
ENG_VALUE_TWEEN(tweenColor, Color)
#undef ENG_VALUE_TWEEN

Tween TweenManager::tweenVirtual(float from, float to, float duration,
                                 std::function<void(float)> onValue) {
    // No key and no owner, so killTweensOf() does not find it and no object's end stops it unless
    // the handle sets them later.
    Tween t = create(nullptr, duration);
    Slot& s = *slots_[t.index_];
    s.access = VirtualIo{std::move(onValue)};
    s.start = from;
    s.startSet = true;
    s.end = to;
    return t;
}

// The wait is the duration of a tween that writes nothing, and `fn` sits in the onComplete field,
// so a later onComplete() on the handle replaces it. Zero seconds fires on the next step, not
// inside this call.
Tween TweenManager::delayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    Tween t = create(nullptr, seconds);
    Slot& s = *slots_[t.index_];
    s.ease = Ease::Linear;
    s.unscaled = unscaled;
    s.onComplete = std::move(fn);
    return t;
}

Tween TweenManager::shakeVec3(TweenTarget target, std::function<Vec3()> get,
                              std::function<void(Vec3)> set, float duration,
                              const ShakeSettings& settings, Random& random) {
    Tween t = create(target, duration);
    Slot& s = *slots_[t.index_];
    s.access = ShakeIo{std::move(get), std::move(set)};
    s.ease = Ease::Linear;  // the path carries its own fade; eased time would bunch it
    // Built from the cleaned duration, into the vector whose storage the slot kept from earlier
    // shakes.
    buildShakePath(s.duration, settings, random, s.path);
    return t;
}

// ---- killing --------------------------------------------------------------------------

void TweenManager::kill(std::uint32_t i, bool complete) {
    Slot& s = *slots_[i];
    if (!s.live) return;
    // A tween that has finished but was kept alive does not run onComplete a second time.
    if (complete && !s.complete) {
        const std::uint32_t generation = s.generation;
        // The final value may be the start itself, or an offset from it for shakes, so a tween
        // killed during its first delay must read the start first.
        if (!s.started) s.begin();
        s.delayLeft = 0;
        s.writeFinal();
        // Set before the callback, so a completing kill from inside it does not call onComplete
        // again.
        s.complete = true;
        runCallback(i, generation, &Slot::onComplete);
        // Both tests are needed: outside advance() a nested kill releases the slot and changes the
        // generation, while during advance() it only clears `live`. Going on would lower
        // liveCount_ twice.
        if (s.generation != generation || !s.live) return;  // it killed itself
    }
    s.live = false;
    --liveCount_;
    // Freed after the pass, because the slot may own the setter running right now and step() still
    // reads its fields once the callbacks return.
    if (advancing_) pendingFree_.push_back(i);
    else release(i);
}

int TweenManager::killTweensOf(TweenTarget target, bool complete) {
    // Tweens without a target store a null key, so without this test a null target would match all
    // of them.
    if (!target.key) return 0;
    const std::uint64_t before = nextSerial_;  // tweens its callbacks start are spared
    int killed = 0;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = *slots_[i];
        if (!s.live || s.serial >= before || s.target != target.key) continue;
        kill(i, complete);
        ++killed;
    }
    return killed;
}

void TweenManager::killAll(bool complete) {
    const std::uint64_t before = nextSerial_;
    // The size is read again each round since callbacks may grow the pool; the serial test keeps
    // newcomers out.
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->live && slots_[i]->serial < before) kill(i, complete);
}

// ---- the frame ------------------------------------------------------------------------

void TweenManager::advance() {
    if (liveCount_ == 0) return;  // an idle frame: nothing to walk
    advancing_ = true;
    const float scaled = clock_->deltaTime();
    const float unscaled = clock_->unscaledDeltaTime();
    const std::uint64_t before = nextSerial_;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = *slots_[i];
        // A tween made in this pass may land in a slot further on; the serial test leaves its
        // first step to the next frame.
        if (!s.live || s.serial >= before) continue;
        if (s.ownerLost()) {
            kill(i, false);
            continue;
        }
        if (s.playing && !s.complete) step(i, s.unscaled ? unscaled : scaled);
    }
    advancing_ = false;
    for (std::uint32_t i : pendingFree_) release(i);
    pendingFree_.clear();
}

// Moves one tween by `dt`: delay, start value, position, write, then callbacks. A callback may
// kill, restart or change the tween, so its state is checked again after each one.
void TweenManager::step(std::uint32_t i, float dt) {
    Slot& s = *slots_[i];
    const std::uint32_t generation = s.generation;
    double time = dt;
    if (s.delayLeft > 0) {
        s.delayLeft -= time;
        if (s.delayLeft > kTimeTolerance) return;
        // Time beyond the delay goes into the tween: with 0.1 left and a frame of 0.25, it starts
        // 0.15 in, so chained timings do not drift by frames.
        time = std::max(0.0, -s.delayLeft);
        s.delayLeft = 0;
    }
    if (!s.started) s.begin();
    s.position += time;
    // Zero duration makes the total 0, so such a tween finishes on its first step; an endless one
    // has a negative total and must be ruled out first.
    const bool finished = !s.endless() && s.position + kTimeTolerance >= s.total();
    if (finished) {
        s.position = s.total();
        s.writeFinal();
    } else {
        // The duration test keeps a zero divisor out of fmod.
        if (s.endless() && s.duration > 0 && s.position >= 2.0 * s.duration) {
            s.position = std::fmod(s.position, 2.0 * s.duration);  // keeps the yoyo parity
            s.wrappedLoops += 2;
        }
        s.writeAt(s.position);
    }
    // Taken before onUpdate, so a restart or value change made there is noticed and the finish
    // worked out above is dropped.
    const std::uint32_t rewinds = s.rewinds;
    runCallback(i, generation, &Slot::onUpdate);
    if (!finished || !unchanged(i, generation, rewinds)) return;
    s.complete = true;
    runCallback(i, generation, &Slot::onComplete);
    // autoKill is read after onComplete, so the callback can still choose to keep the tween. If it
    // restarted the tween, `complete` is false again and the tween lives on.
    if (unchanged(i, generation, rewinds) && s.complete && s.autoKill) kill(i, false);
}

bool TweenManager::unchanged(std::uint32_t i, std::uint32_t generation,
                             std::uint32_t rewinds) const {
    const Slot& s = *slots_[i];
    return s.live && s.generation == generation && s.rewinds == rewinds;
}

// The callback leaves its slot while it runs, so it may replace or kill its own tween.
void TweenManager::runCallback(std::uint32_t i, std::uint32_t generation, Callback which) {
    std::function<void()> fn = std::exchange((*slots_[i]).*which, nullptr);
    if (!fn) return;
    fn();
    Slot& s = *slots_[i];
    // Put back only if the slot still serves the same tween and the callback did not install a
    // successor.
    if (s.generation == generation && !(s.*which)) s.*which = std::move(fn);
}

// Leaves `started` and the start value alone, so a replay begins from the same value as the first
// run.
void TweenManager::rewind(Slot& s, bool withDelay) {
    ++s.rewinds;
    s.position = 0;
    s.wrappedLoops = 0;
    s.complete = false;
    if (withDelay) s.delayLeft = s.delay;
    // Shows the start at once, without waiting for the next step. With delay left, the object
    // keeps its present value until the delay ends.
    if (s.started && s.delayLeft <= 0) s.writeAt(0);
}

// ---- handle operations ----------------------------------------------------------------

void TweenManager::killHandle(const Tween& t, bool complete) {
    if (resolve(t)) kill(t.index_, complete);
}

void TweenManager::restartHandle(const Tween& t) {
    if (Slot* s = resolve(t)) {
        s->playing = true;
        rewind(*s, true);
    }
}

// A null pointer leaves that end as it is. The tween plays again from its beginning without its
// delay; `playing` is untouched, so a paused tween stays paused.
void TweenManager::changeHandle(const Tween& t, const TweenValue* start, const TweenValue* end) {
    Slot* s = resolve(t);
    if (!s) return;
    if (start) {
        s->start = *start;
        s->startSet = true;
    }
    if (end) s->end = *end;
    rewind(*s, false);
}

TweenManager::Slot* TweenManager::slotOf(const Tween& t) {
    return t.manager_ ? t.manager_->resolve(t) : nullptr;
}

// ---- Tween ----------------------------------------------------------------------------

Tween& Tween::setEase(Ease ease) {
    // Like the other setters, does nothing on a stale handle but still returns it, so call chains
    // need no checks.
    if (auto* s = TweenManager::slotOf(*this)) s->ease = ease;
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (auto* s = TweenManager::slotOf(*this)) {
        // Any negative count becomes -1 for endless, and 0 becomes 1.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto* s = TweenManager::slotOf(*this)) {
        s->delay = finiteOrZero(seconds);
        // Once the tween has started, a new delay counts only from the next restart().
        if (!s->started) s->delayLeft = s->delay;
    }
    return *this;
}

Tween& Tween::setUnscaledTime(bool on) {
    if (auto* s = TweenManager::slotOf(*this)) s->unscaled = on;
    return *this;
}

Tween& Tween::setAutoKill(bool on) {
    if (auto* s = TweenManager::slotOf(*this)) s->autoKill = on;
    return *this;
}

Tween& Tween::setTarget(const void* key) {
    if (auto* s = TweenManager::slotOf(*this)) s->target = key;
    return *this;
}

Tween& Tween::setOwner(GameObject& owner) {
    if (auto* s = TweenManager::slotOf(*this)) {
        s->hasOwner = true;
        s->owner = owner.handle();
        // Taken afresh, so only deactivations after this call end the tween.
        s->ownerEpoch = owner.deactivationCount();
    }
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
    if (auto* s = TweenManager::slotOf(*this)) s->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* s = TweenManager::slotOf(*this)) s->onComplete = std::move(fn);
    return *this;
}

void Tween::kill(bool complete) {
    if (manager_) manager_->killHandle(*this, complete);
}

Tween& Tween::pause() {
    if (auto* s = TweenManager::slotOf(*this)) s->playing = false;
    return *this;
}

Tween& Tween::play() {
    if (auto* s = TweenManager::slotOf(*this)) s->playing = true;
    return *this;
}

Tween& Tween::restart() {
    if (manager_) manager_->restartHandle(*this);
    return *this;
}

Tween& Tween::changeStartValue(TweenValue v) {
    if (manager_) manager_->changeHandle(*this, &v, nullptr);
    return *this;
}

Tween& Tween::changeEndValue(TweenValue v) {
    if (manager_) manager_->changeHandle(*this, nullptr, &v);
    return *this;
}

Tween& Tween::changeValues(TweenValue start, TweenValue end) {
    if (manager_) manager_->changeHandle(*this, &start, &end);
    return *this;
}

// True also for paused tweens and for finished ones kept by setAutoKill(false).
bool Tween::isActive() const { return TweenManager::slotOf(*this) != nullptr; }

bool Tween::isPlaying() const {
    auto* s = TweenManager::slotOf(*this);
    return s && s->playing && !s->complete;
}

bool Tween::isComplete() const {
    auto* s = TweenManager::slotOf(*this);
    return s && s->complete;
}

float Tween::duration() const {
    auto* s = TweenManager::slotOf(*this);
    return s ? s->duration : 0.0f;
}

int Tween::completedLoops() const {
    auto* s = TweenManager::slotOf(*this);
    if (!s) return 0;
    // kill(true) completes without moving `position`, and a zero duration passes no loops, so a
    // finished tween reports its setting instead.
    if (s->complete) return s->endless() ? s->wrappedLoops : s->loops;
    return s->wrappedLoops + s->loopsPassed();
}

}  // namespace eng
