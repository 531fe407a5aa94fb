/*
 * Moves a tween along its timeline and fires callbacks for what it passes. For each step the
 * manager calls Advance, which uses up the delay, runs Start the first time and hands the new time
 * to Seek; Seek renders, crosses loop ends and calls Finish at the end. Controls that may run
 * callbacks go through the manager's Guarded and end in the same Seek, Rewind or Retire. Since a
 * callback can kill, rewind or move the tween under a running Seek, those operations bump epoch_
 * and Seek compares it before going on. Changes of paused_, complete_ or the update type must be
 * followed by Refresh.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SlotTable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// One table serves the tweens of every manager, so an id resolves without knowing which manager
// owns the tween.
SlotTable<Tween, TweenId>& Table() {
    static SlotTable<Tween, TweenId> table;
    return table;
}

constexpr double kInfinite = std::numeric_limits<double>::infinity();

}  // namespace

// The slots are shared pointers so that Fire can hold on to a callable while the slot itself is
// replaced. A null slot means there is nothing to call.
struct Tween::Callbacks {
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* callbacks, std::size_t size) noexcept {
        block_pool::Free(callbacks, size);
    }

    SharedCallback onStart;
    SharedCallback onUpdate;
    SharedCallback onStepComplete;
    SharedCallback onComplete;
    SharedCallback onKill;
    EaseFunction customEase;
};

// ---- identity ---------------------------------------------------------------------------------

Tween::Tween(TweenManager& manager, double duration, Ease ease)
    : manager_(&manager), duration_(std::max(duration, 0.0)), ease_(ease) {}

Tween::~Tween() {
    Unregister();
}

// Frame steps are floats summed in doubles: a tween of d seconds stepped at 0.02 s lands a few
// nanoseconds short of d. This much short counts as arrived, so it ends on the frame it should.
double Tween::TimeTolerance(double duration) {
    // For a 2 s tween this gives 0.000003 s. The constant term leaves a margin even for a duration
    // near zero.
    return 1e-6 * (1.0 + duration);
}

TweenId Tween::Register(Tween* tween) {
    return Table().Register(tween);
}

void Tween::Unregister() {
    // Retire unregisters first and the destructor comes here again later; the null id makes the
    // second call do nothing.
    if (id_.IsNull()) return;
    Table().Unregister(id_);
    id_ = {};
}

// A lookup can change state: a dead link retires the tween without OnKill. When no pass or guarded
// call is running, that frees it on the spot, so the pointer must not be used after Retire.
Tween* Tween::Find(TweenId id) {
    Tween* tween = Table().Resolve(id);
    if (tween && !tween->LinkAlive()) {
        tween->manager_->Retire(*tween, false);
        return nullptr;
    }
    return tween;
}

bool Tween::LinkAlive() const {
    // The flag is needed beside the id: a tween never linked counts as alive, while a linked one
    // whose id no longer resolves does not.
    return !linked_ || ObjectRegistry::Resolve(link_) != nullptr;
}

std::string Tween::DescribeTarget() const {
    // Tries the linked object, then the target's object id, then the bare address. The address is
    // only printed, never followed, so a target that is gone does no harm here.
    if (linked_)
        if (auto* object = dynamic_cast<GameObject*>(ObjectRegistry::Resolve(link_)))
            return "'" + object->name() + "'";
    if (Object* object = ObjectRegistry::Resolve(targetObject_)) {
        if (auto* o = dynamic_cast<GameObject*>(object)) return "'" + o->name() + "'";
        if (auto* t = dynamic_cast<Transform*>(object)) return "'" + t->gameObject().name() + "'";
        if (auto* c = dynamic_cast<Component*>(object)) return c->TypeName() + " on '" + c->name() + "'";
    }
    if (target_) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "target %p", target_);
        return buffer;
    }
    return "no target";
}

Tween& Tween::Root() {
    // Climbs to the outermost sequence, or stays on this tween when it is not nested.
    Tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// ---- options ----------------------------------------------------------------------------------

Tween::Callbacks& Tween::callbacks() {
    if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
    return *callbacks_;
}

void Tween::Set(SharedCallback& slot, TweenCallback callback) {
    // An empty callback clears the slot, so Fire skips it instead of calling an empty function.
    slot = callback ? std::allocate_shared<const TweenCallback>(BlockAllocator<TweenCallback>(),
                                                                std::move(callback))
                    : nullptr;
}

void Tween::SetEase(Ease ease) {
    ease_ = ease;
    // ProgressAt prefers a custom ease whenever there is one, so it has to be dropped for the enum
    // value to take effect.
    if (callbacks_) callbacks_->customEase = nullptr;
}

void Tween::SetEase(EaseFunction ease) {
    callbacks().customEase = std::move(ease);
}

void Tween::SetEase(const AnimationCurve& curve) {
    SetEase([curve](float t) { return curve.Evaluate(t); });
}

void Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
}

void Tween::SetLoops(int count, LoopType type) {
    if (count == 0) count = 1;
    // With currentLoop_ at 3, the fourth loop, a count of 2 becomes 4: the loop now playing turns
    // into the last.
    if (count > 0 && count <= currentLoop_) count = currentLoop_ + 1;  // never behind the loop playing
    loops_ = count < 0 ? -1 : count;
    loopType_ = type;
}

void Tween::SetRelative(bool relative) {
    relative_ = relative;
}

void Tween::From() {
    if (!alive_) return;
    if (started_) {
        Log::Warning("Tween From() ignored: the tween on " + DescribeTarget() + " has started");
        return;
    }
    // Guarded, so that a throw while the ends are swapped is logged and kills the tween instead of
    // reaching the caller.
    manager_->Guarded(*this, [this] { ApplyFrom(); });
}

void Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    updateType_ = type;
    // Scaled and Unscaled tweens share the manager's frame list, and this flag alone picks their
    // step there. Only a change to or from Manual makes Refresh move the tween.
    ignoreTimeScale_ = ignoreTimeScale || type == UpdateType::Unscaled;
    if (alive_) manager_->Refresh(*this);
}

void Tween::SetTarget(const void* target, ObjectId object) {
    target_ = target;
    targetObject_ = object;
}

void Tween::SetLink(GameObject& object) {
    link_ = object.id();
    linked_ = true;
}

void Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
}

void Tween::OnStart(TweenCallback callback) {
    Set(callbacks().onStart, std::move(callback));
}
void Tween::OnUpdate(TweenCallback callback) {
    Set(callbacks().onUpdate, std::move(callback));
}
void Tween::OnStepComplete(TweenCallback callback) {
    Set(callbacks().onStepComplete, std::move(callback));
}
void Tween::OnComplete(TweenCallback callback) {
    Set(callbacks().onComplete, std::move(callback));
}
void Tween::OnKill(TweenCallback callback) {
    Set(callbacks().onKill, std::move(callback));
}

bool Tween::AssignValues(const TweenValue*, const TweenValue&, bool) {
    Log::Warning("Tween on " + DescribeTarget() + " has no values to change");
    // Returning false makes ChangeValuesNow stop before it touches the duration or the position.
    return false;
}

bool Tween::ApplyFrom() {
    Log::Warning("Tween on " + DescribeTarget() + " has no values to turn around");
    return false;
}

// ---- control ----------------------------------------------------------------------------------

bool Tween::Controllable(const char* operation) const {
    // A dead tween refuses silently, a nested one with a warning.
    if (!alive_) return false;
    if (parent_) {
        Log::Warning(std::string("Tween ") + operation + " ignored: the tween on " + DescribeTarget() +
                     " is driven by its sequence");
        return false;
    }
    return true;
}

void Tween::Play() {
    if (!Controllable("Play") || complete_) return;
    paused_ = false;
    manager_->Refresh(*this);
}

void Tween::Pause() {
    if (!Controllable("Pause")) return;
    paused_ = true;
    manager_->Refresh(*this);
}

void Tween::TogglePause() {
    paused_ ? Play() : Pause();
}

void Tween::Restart(bool includeDelay) {
    if (!Controllable("Restart")) return;
    manager_->Guarded(*this, [this, includeDelay] {
        Rewind();
        // Setting the elapsed delay to the full delay is how it is skipped; Advance then goes
        // straight on to the timeline.
        delayElapsed_ = includeDelay ? 0.0 : delay_;
        paused_ = false;
        manager_->Refresh(*this);
    });
}

void Tween::Complete() {
    if (!Controllable("Complete") || complete_) return;
    manager_->Guarded(*this, [this] { CompleteNow(); });
}

void Tween::Kill(bool complete) {
    if (!alive_) return;
    if (parent_) {
        // Nested tweens take this path whatever `complete` says: they are retired without being
        // completed.
        manager_->Guarded(*this, [this] { manager_->Retire(*this, true); });
        return;
    }
    manager_->Guarded(*this, [this, complete] {
        if (complete && !complete_) CompleteNow();
        // CompleteNow may already have retired the tween through auto-kill. Reading alive_ is
        // still valid then, because Guarded holds back the freeing until this function is done.
        if (alive_) manager_->Retire(*this, true);
    });
}

void Tween::Goto(float time, bool andPlay) {
    if (!Controllable("Goto")) return;
    manager_->Guarded(*this, [this, time, andPlay] {
        // Stops a Seek that may be running further up the stack, when Goto is called from one of
        // the tween's own callbacks.
        ++epoch_;
        delayElapsed_ = delay_;
        if (!started_) {
            Start();
            if (!alive_) return;
        }
        Seek(std::max(static_cast<double>(time), 0.0));
        if (!alive_) return;
        // A Goto that reached the end leaves paused_ alone, as complete_ already keeps the tween
        // off the playing lists.
        if (!complete_) paused_ = !andPlay;
        manager_->Refresh(*this);
    });
}

void Tween::ChangeValues(const TweenValue& start, const TweenValue& end, float duration) {
    if (!Controllable("ChangeValues")) return;
    manager_->Guarded(*this, [&] { ChangeValuesNow(&start, end, duration, false); });
}

void Tween::ChangeEndValue(const TweenValue& end, float duration, bool snapStartValue) {
    if (!Controllable("ChangeEndValue")) return;
    manager_->Guarded(*this, [&] { ChangeValuesNow(nullptr, end, duration, snapStartValue); });
}

void Tween::ChangeValuesNow(const TweenValue* start, const TweenValue& end, float duration, bool snapStart) {
    if (!AssignValues(start, end, snapStart)) return;
    if (duration >= 0.0f) duration_ = duration;
    // Must come before Rewind, which clears complete_.
    if (complete_) paused_ = true;  // a kept tween that had finished waits for Play
    Rewind();
    manager_->Refresh(*this);
}

void Tween::CompleteNow() {
    ++epoch_;
    delayElapsed_ = delay_;
    if (!started_) {
        Start();
        // OnStart may have killed or completed the tween, and then there is nothing left to
        // finish.
        if (!alive_ || complete_) return;
    }
    // FullDuration is infinite for an endless loop, so the count is made finite first: in the
    // third loop, currentLoop_ is 2 and loops_ becomes 3.
    if (loops_ < 0) loops_ = currentLoop_ + 1;
    Seek(FullDuration());
}

// ---- the timeline -----------------------------------------------------------------------------

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(elapsed_);
    // A finished tween has currentLoop_ equal to its loop count, so the index is held at the last
    // loop. Three loops of 2 s end at 6 s, and 6 - 2 * 2 gives 2 s rather than 0.
    const int loop = std::min(currentLoop_, EffectiveLoops() > 0 ? EffectiveLoops() - 1 : currentLoop_);
    return static_cast<float>(elapsed_ - loop * duration_);
}

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullDuration() : duration_);
}

int Tween::CompletedLoops() const {
    return currentLoop_;
}

double Tween::FullDuration() const {
    // Zero length wins over endless looping: such a tween counts as a single loop that is over at
    // once.
    if (duration_ <= 0.0) return 0.0;
    return loops_ < 0 ? kInfinite : duration_ * loops_;
}

// Returns the loop count itself once the end is reached, which Seek reads as finished. With three
// loops of 2 s, 4 s is loop 2 and 6 s gives 3. Endless loops are capped below the int maximum, so
// the cast stays in range.
int Tween::LoopOf(double position) const {
    const int loops = EffectiveLoops();
    if (duration_ <= 0.0) return loops;
    if (loops > 0 && position >= FullDuration()) return loops;
    const double loop = std::floor(position / duration_);
    const double last = loops > 0 ? loops - 1 : std::numeric_limits<int>::max() - 1;
    return static_cast<int>(std::min(loop, last));
}

float Tween::ProgressAt(int loop, double position) const {
    float u = duration_ > 0.0 ? static_cast<float>(position / duration_) : 1.0f;
    u = std::clamp(u, 0.0f, 1.0f);
    // Turned before easing, so the way back retraces the same curve: a quarter into loop 1, u goes
    // from 0.25 to 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) u = 1.0f - u;
    if (callbacks_ && callbacks_->customEase) {
        SetStage("custom ease");
        return callbacks_->customEase(u);
    }
    return Evaluate(ease_, u);
}

void Tween::SetStage(const char* stage) const {
    // Only the pointer is kept, so the text must outlive the call, as a string literal does.
    manager_->stage_ = stage;
}

void Tween::Fire(SharedCallback Callbacks::*slot, const char* stage) {
    if (!callbacks_ || !(callbacks_.get()->*slot)) return;
    const SharedCallback keep = callbacks_.get()->*slot;
    SetStage(stage);
    (*keep)();
}

void Tween::FireKill() {
    Fire(&Callbacks::onKill, "OnKill");
}

void Tween::Advance(double deltaTime) {
    if (!LinkAlive()) {
        manager_->Retire(*this, false);
        return;
    }
    // With a delay of 0.05 s and steps of 0.02 s, the third step brings the sum to 0.06 and the
    // remaining 0.01 s is played in the same frame.
    if (delayElapsed_ < delay_) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ < delay_ - TimeTolerance(delay_)) return;
        deltaTime = std::max(delayElapsed_ - delay_, 0.0);  // what is left of the frame plays
        delayElapsed_ = delay_;
    }
    if (!started_) {
        Start();
        if (!alive_) return;
    }
    Seek(elapsed_ + deltaTime);
}

void Tween::Start() {
    // Set before any callback runs, so From() called from OnStart is refused. Rewind leaves it
    // set, and a restart therefore keeps the start values already read.
    started_ = true;
    renderPending_ = true;
    SetStage("start");
    Startup();
    Fire(&Callbacks::onStart, "OnStart");
}

// A step may cross several loops. With three loops of 1 s, going from 0.9 to 2.25 renders the ends
// of loops 0 and 1, fires OnStepComplete after each, then renders loop 2 at 0.25 and fires
// OnUpdate once.
void Tween::Seek(double to) {
    const double full = FullDuration();
    to = std::max(to, 0.0);
    if (to > full || (full != kInfinite && to >= full - TimeTolerance(full))) to = full;
    // Staying in place neither renders nor fires OnUpdate, except right after Start, when the
    // first value has yet to be shown.
    if (to == elapsed_ && !renderPending_) return;
    renderPending_ = false;
    const uint32_t epoch = epoch_;

    if (to < elapsed_) {  // backwards: a yoyo or overshooting sequence, or Goto
        complete_ = false;
        currentLoop_ = LoopOf(to);
        elapsed_ = to;
        Render(currentLoop_, ProgressAt(currentLoop_, to - currentLoop_ * duration_));
        if (epoch_ == epoch) Fire(&Callbacks::onUpdate, "OnUpdate");
        return;
    }

    const int loops = EffectiveLoops();
    const int target = LoopOf(to);
    while (currentLoop_ < target) {
        Render(currentLoop_, ProgressAt(currentLoop_, duration_));  // the end of the loop being left
        if (epoch_ != epoch) return;
        ++currentLoop_;
        elapsed_ = currentLoop_ * duration_;
        // The last loop's OnStepComplete is left to the block below, which fires OnUpdate ahead of
        // it.
        if (currentLoop_ == loops) break;
        Fire(&Callbacks::onStepComplete, "OnStepComplete");
        if (epoch_ != epoch) return;
        BeginLoop();
        if (epoch_ != epoch) return;
    }
    if (loops > 0 && currentLoop_ >= loops) {
        elapsed_ = full;
        Fire(&Callbacks::onUpdate, "OnUpdate");
        if (epoch_ != epoch) return;
        Fire(&Callbacks::onStepComplete, "OnStepComplete");
        if (epoch_ != epoch) return;
        Finish();
        return;
    }
    elapsed_ = to;
    Render(currentLoop_, ProgressAt(currentLoop_, to - currentLoop_ * duration_));
    if (epoch_ == epoch) Fire(&Callbacks::onUpdate, "OnUpdate");
}

void Tween::Finish() {
    complete_ = true;
    const uint32_t epoch = epoch_;
    SetStage("completion");
    OnFinish();
    // If OnFinish or OnComplete restarts the tween, the epoch has moved and the auto-kill below is
    // skipped, so the tween plays on.
    if (epoch_ != epoch) return;
    if (!parent_) manager_->Refresh(*this);
    Fire(&Callbacks::onComplete, "OnComplete");
    if (epoch_ != epoch) return;
    // A nested tween is never retired here; it stays with its sequence, which may play it again.
    if (!parent_ && autoKill_) manager_->Retire(*this, true);
}

void Tween::Rewind() {
    ++epoch_;
    complete_ = false;
    elapsed_ = 0.0;
    currentLoop_ = 0;
    // Before the first start no start values have been read, so there is nothing to show again.
    if (started_) RewindValues();
}

}  // namespace engine
