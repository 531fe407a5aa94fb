/*
 * Plays a list of timed tweens and callbacks as if it were one tween. The building calls go
 * through Put or adjust the stored times, and items_ stays sorted by start. While playing,
 * Tween::Seek calls Render, which turns eased progress into a timeline time; SeekTimeline then
 * walks cursor_ there in hops, and Visit drives the items at each hop. Callbacks may restart or
 * complete the sequence midway, so the playing code compares epoch_ after running them and leaves
 * at once if it moved.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
}  // namespace

Sequence::Sequence(TweenManager& manager) : Tween(manager, 0.0, Ease::Linear), cursor_(kBeforeStart) {}

Sequence::~Sequence() = default;

// ---- building ---------------------------------------------------------------------------------

bool Sequence::Editable(const char* operation) const {
    if (!IsActive()) return false;
    // Visit holds references into items_ while callbacks run, so refusing edits once started also
    // keeps the vector from reallocating under it.
    if (IsStarted() || IsNested()) {
        Log::Warning(std::string("Sequence ") + operation + " ignored: the sequence on " + DescribeTarget() +
                     (IsNested() ? " is nested" : " has started"));
        return false;
    }
    return true;
}

void Sequence::Put(double start, std::unique_ptr<Tween> tween, TweenCallback callback) {
    Item item;
    item.start = start;
    item.end = start;
    if (tween) {
        tween->parent_ = this;
        // Start 1, a delay of 0.5 and three loops of 2 s give an end of 7.5.
        item.end = start + tween->delay_ + tween->FullDuration();
    }
    item.tween = std::move(tween);
    item.callback = std::move(callback);
    SetDurationValue(std::max(duration(), item.end));
    lastStart_ = start;
    auto at = std::upper_bound(items_.begin(), items_.end(), start,
                               [](double time, const Item& other) { return time < other.start; });
    items_.insert(at, std::move(item));
}

void Sequence::Add(double start, Tween& tween, const char* operation) {
    if (!Editable(operation)) return;
    if (&tween == this || !tween.alive_ || tween.parent_ || tween.started_ || tween.delayElapsed_ > 0.0 ||
        tween.manager_ != manager_) {
        Log::Warning(std::string("Sequence ") + operation + " ignored: the tween on " +
                     tween.DescribeTarget() + " is not a fresh tween of this scene");
        return;
    }
    // An infinite end would make the duration of the whole sequence infinite, so it could never be
    // reached.
    if (tween.loops_ < 0) {
        Log::Warning("Sequence " + std::string(operation) + ": endless loops of the tween on " +
                     tween.DescribeTarget() + " play once inside a sequence");
        tween.loops_ = 1;
    }
    Put(std::max(start, 0.0), manager_->Release(tween), nullptr);
}

void Sequence::Append(Tween& tween) {
    Add(duration(), tween, "Append");
}
void Sequence::Join(Tween& tween) {
    Add(lastStart_, tween, "Join");
}
void Sequence::Insert(float time, Tween& tween) {
    Add(time, tween, "Insert");
}

void Sequence::AppendInterval(float seconds) {
    if (!Editable("AppendInterval")) return;
    // No item is stored: on a 2 s timeline, a 1 s interval leaves lastStart_ at 2 and the duration
    // at 3, so Join lands at 2 and Append at 3.
    lastStart_ = duration();
    SetDurationValue(duration() + std::max(seconds, 0.0f));
}

void Sequence::PrependInterval(float seconds) {
    if (!Editable("PrependInterval")) return;
    const double shift = std::max(seconds, 0.0f);
    for (Item& item : items_) {
        item.start += shift;
        item.end += shift;
    }
    // lastStart_ moves along so that a following Join still lines up with the same thing; the
    // equal shift leaves the sort order intact.
    lastStart_ += shift;
    SetDurationValue(duration() + shift);
}

void Sequence::AppendCallback(TweenCallback callback) {
    if (Editable("AppendCallback")) Put(duration(), nullptr, std::move(callback));
}

void Sequence::InsertCallback(float time, TweenCallback callback) {
    if (Editable("InsertCallback")) Put(std::max(time, 0.0f), nullptr, std::move(callback));
}

// ---- playing ----------------------------------------------------------------------------------

void Sequence::Render(int, float progress) {
    SeekTimeline(std::clamp(progress * duration(), 0.0, duration()));
}

// With tweens at 0 to 2 and 3 to 6, a seek from before the start to 5 stops at 0, 2, 3 and 5. Each
// pass moves the cursor strictly closer, so the loop ends.
void Sequence::SeekTimeline(double time) {
    const uint32_t epoch = epoch_;
    while (cursor_ != time) {
        const bool forward = time > cursor_;
        double next = time;
        auto consider = [&](double b) {
            if (forward ? (b > cursor_ && b < next) : (b < cursor_ && b > next)) next = b;
        };
        for (const Item& item : items_) {
            if (!item.tween) {
                consider(item.start);
                continue;
            }
            consider(item.start + item.tween->delay_);
            consider(item.end);
        }
        const double from = cursor_;
        // Set before Visit, because a rewind from a callback resets cursor_ and that value must
        // not be overwritten.
        cursor_ = next;
        Visit(from, next, forward);
        if (epoch_ != epoch) return;
    }
}

void Sequence::Visit(double from, double to, bool forward) {
    const uint32_t epoch = epoch_;
    // Crossings are judged a tolerance early, both ends alike, so each point fires exactly once.
    const double early = TimeTolerance(duration());
    const size_t count = items_.size();
    for (size_t k = 0; k < count; ++k) {
        Item& item = items_[forward ? k : count - 1 - k];
        if (!item.tween) {
            const double at = item.start;
            if (forward ? (from + early < at && at <= to + early) : (to - early <= at && at < from - early)) {
                SetStage("sequence callback");
                if (item.callback) item.callback();
                if (epoch_ != epoch) return;
            }
            continue;
        }
        Tween& child = *item.tween;
        if (!child.alive_) continue;
        if (!child.LinkAlive()) {
            manager_->Retire(child, false);
            continue;
        }
        const double local = to - item.start - child.delay_;
        if (forward && local < -early) continue;  // not reached yet: leave what it drives alone
        if (!child.started_) {
            if (!forward) continue;
            child.Start();
            if (epoch_ != epoch) return;
            if (!child.alive_) continue;
        }
        // A child put at 1 with a 0.5 s delay and a 2 s length is sent to 0.5 at time 2 and held
        // at 2 from time 3.5 on, where repeated seeks return early.
        child.Seek(std::clamp(local, 0.0, child.FullDuration()));
        if (epoch_ != epoch) return;
    }
}

void Sequence::RewindChildren() {
    // Latest first, so the earliest tween of a shared value leaves its start value showing.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween || !it->tween->alive_ || !it->tween->started_) continue;
        if (!it->tween->LinkAlive()) {
            manager_->Retire(*it->tween, false);
            continue;
        }
        it->tween->Rewind();
    }
    cursor_ = kBeforeStart;
}

void Sequence::RewindValues() {
    RewindChildren();
}

void Sequence::BeginLoop() {
    // A yoyo plays its next loop backwards from where the cursor stands, so the children must keep
    // their end state.
    if (loopType() != LoopType::Yoyo) RewindChildren();
}

// Does not go through Retire and fires no callback itself. The children stay in items_; bumping
// their epochs stops passes already running in them, and the recursion reaches nested sequences.
void Sequence::KillChildren() {
    for (Item& item : items_) {
        if (!item.tween || !item.tween->alive_) continue;
        Tween& child = *item.tween;
        child.alive_ = false;
        ++child.epoch_;
        child.Unregister();
        child.KillChildren();
    }
}

}  // namespace engine
