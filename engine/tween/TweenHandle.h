/*
 * Gives callers a small value to hold for a tween instead of a pointer. Option and control calls
 * go through Apply, which looks the id up, runs a short lambda on the live tween and hands the
 * handle back; state queries go through Read, which returns a fixed fallback when the lookup finds
 * nothing. The concrete handle is passed to the base as Self, so a chain keeps its own type and
 * SequenceHandle's extra calls stay reachable after a shared setter. SequenceHandle adds the calls
 * that build a sequence out of other handles and converts to a plain TweenHandle.
 */
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

/// What code keeps of a tween: an id, resolved at each call. Once the tween is killed (by hand,
/// after completing, or because its linked object is gone) the handle reads inactive and every call
/// on it is a harmless no-op. Setters return the handle by value, so chains on a fresh handle
/// (`Tweens::To(...).SetEase(...).SetLoops(...)`) are safe to keep.
template <class Self, class T>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    // The id has to name a tween of type T. Get casts with static_cast and checks nothing, so a
    // SequenceHandle may only be built from the id of a Sequence.
    explicit BasicTweenHandle(TweenId id) : id_(id) {}

    /// The live tween, or null. For this call only; keep the handle instead.
    T* Get() const { return static_cast<T*>(Tween::Find(id_)); }
    TweenId id() const { return id_; }
    // Forgets the tween without killing it: a playing tween plays on, and only this handle stops
    // referring to it.
    void Reset() { id_ = {}; }
    // Compares ids, not liveness, so two handles to the same tween stay equal after it is killed.
    friend bool operator==(const BasicTweenHandle& a, const BasicTweenHandle& b) { return a.id_ == b.id_; }

    // Options
    Self SetEase(Ease ease) const {
        return Apply([&](T& t) { t.SetEase(ease); });
    }
    // The callable is taken by value and moved inside the lambda. That is sound because Apply runs
    // the lambda at most once, and before this call returns; on a dead handle it is dropped with
    // the parameter.
    Self SetEase(EaseFunction ease) const {
        return Apply([&](T& t) { t.SetEase(std::move(ease)); });
    }
    Self SetEase(const AnimationCurve& curve) const {
        return Apply([&](T& t) { t.SetEase(curve); });
    }
    Self SetDelay(float seconds) const {
        return Apply([&](T& t) { t.SetDelay(seconds); });
    }
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        return Apply([&](T& t) { t.SetLoops(count, type); });
    }
    Self SetRelative(bool relative = true) const {
        return Apply([&](T& t) { t.SetRelative(relative); });
    }
    Self From() const {
        return Apply([](T& t) { t.From(); });
    }
    Self SetUpdate(UpdateType type, bool ignoreTimeScale = false) const {
        return Apply([&](T& t) { t.SetUpdate(type, ignoreTimeScale); });
    }
    /// Any pointer; a scene object (component, transform, game object) is also named in log lines.
    template <class Target>
    Self SetTarget(const Target* target) const {
        // The branch is chosen at compile time from the static type of the pointer. A type derived
        // from Object passes its id along with the address, or an empty ObjectId when the pointer
        // is null; an Object handed over as const void* takes the plain branch and carries no id.
        return Apply([&](T& t) {
            if constexpr (std::is_base_of_v<Object, Target>)
                t.SetTarget(target, target ? target->id() : ObjectId{});
            else
                t.SetTarget(target);
        });
    }
    Self SetLink(GameObject& object) const {
        return Apply([&](T& t) { t.SetLink(object); });
    }
    Self SetAutoKill(bool autoKill = true) const {
        return Apply([&](T& t) { t.SetAutoKill(autoKill); });
    }
    Self OnStart(TweenCallback callback) const {
        return Apply([&](T& t) { t.OnStart(std::move(callback)); });
    }
    Self OnUpdate(TweenCallback callback) const {
        return Apply([&](T& t) { t.OnUpdate(std::move(callback)); });
    }
    Self OnStepComplete(TweenCallback callback) const {
        return Apply([&](T& t) { t.OnStepComplete(std::move(callback)); });
    }
    Self OnComplete(TweenCallback callback) const {
        return Apply([&](T& t) { t.OnComplete(std::move(callback)); });
    }
    Self OnKill(TweenCallback callback) const {
        return Apply([&](T& t) { t.OnKill(std::move(callback)); });
    }

    // Control
    Self Play() const {
        return Apply([](T& t) { t.Play(); });
    }
    Self Pause() const {
        return Apply([](T& t) { t.Pause(); });
    }
    Self TogglePause() const {
        return Apply([](T& t) { t.TogglePause(); });
    }
    Self Restart(bool includeDelay = true) const {
        return Apply([&](T& t) { t.Restart(includeDelay); });
    }
    Self Complete() const {
        return Apply([](T& t) { t.Complete(); });
    }
    // Returns nothing, unlike the other control calls, so it can only end a chain.
    void Kill(bool complete = false) const {
        if (T* t = Get()) t->Kill(complete);
    }
    Self Goto(float time, bool andPlay = false) const {
        return Apply([&](T& t) { t.Goto(time, andPlay); });
    }
    Self ChangeValues(const TweenValue& start, const TweenValue& end, float duration = -1.0f) const {
        return Apply([&](T& t) { t.ChangeValues(start, end, duration); });
    }
    Self ChangeEndValue(const TweenValue& end, float duration = -1.0f, bool snapStartValue = false) const {
        return Apply([&](T& t) { t.ChangeEndValue(end, duration, snapStartValue); });
    }

    // State; a dead handle reads as inactive, stopped, not complete, at zero.
    bool IsActive() const { return Get() != nullptr; }
    // Explicit, so a handle can be tested in a condition but does not silently turn into a number
    // elsewhere.
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const {
        return Read([](const T& t) { return t.IsPlaying(); }, false);
    }
    bool IsComplete() const {
        return Read([](const T& t) { return t.IsComplete(); }, false);
    }
    float Elapsed(bool includeLoops = true) const {
        return Read([&](const T& t) { return t.Elapsed(includeLoops); }, 0.0f);
    }
    float Duration(bool includeLoops = true) const {
        return Read([&](const T& t) { return t.Duration(includeLoops); }, 0.0f);
    }
    int CompletedLoops() const {
        return Read([](const T& t) { return t.CompletedLoops(); }, 0);
    }

protected:
    // Resolves the id afresh on each call, so every link of a chain stands alone: if a callback
    // run by one call kills the tween, the next call finds nothing and skips its lambda.
    template <class F>
    Self Apply(F&& f) const {
        if (T* t = Get()) f(*t);
        // The cast holds because each concrete handle derives from the base instantiated with
        // itself. Returning Self copies the handle, which is no more than its id.
        return static_cast<const Self&>(*this);
    }
    // R is deduced from the fallback, so the fallback's type also sets the return type: 0.0f makes
    // Elapsed read a float, false makes IsPlaying read a bool.
    template <class F, class R>
    R Read(F&& f, R fallback) const {
        const T* t = Get();
        return t ? f(*t) : fallback;
    }

    // The handle's only state. Copies carry the same id and so act on the same tween; no copy owns
    // it, and destroying a handle leaves the tween alone.
    TweenId id_;
};

class TweenHandle final : public BasicTweenHandle<TweenHandle, Tween> {
public:
    using BasicTweenHandle::BasicTweenHandle;
};

class SequenceHandle final : public BasicTweenHandle<SequenceHandle, Sequence> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    // Implicit, so a sequence can be passed wherever a TweenHandle is expected, for example to
    // Append another sequence. The result has the same id, and there is no conversion back.
    operator TweenHandle() const { return TweenHandle(id_); }

    SequenceHandle Append(const TweenHandle& tween) const { return With(tween, &Sequence::Append); }
    SequenceHandle Join(const TweenHandle& tween) const { return With(tween, &Sequence::Join); }
    // Does its own lookup because With only fits members that take a tween and nothing else. If
    // either handle is dead, nothing is inserted and the chain goes on.
    SequenceHandle Insert(float time, const TweenHandle& tween) const {
        return Apply([&](Sequence& s) {
            if (Tween* t = tween.Get()) s.Insert(time, *t);
        });
    }
    SequenceHandle AppendInterval(float seconds) const {
        return Apply([&](Sequence& s) { s.AppendInterval(seconds); });
    }
    SequenceHandle PrependInterval(float seconds) const {
        return Apply([&](Sequence& s) { s.PrependInterval(seconds); });
    }
    SequenceHandle AppendCallback(TweenCallback callback) const {
        return Apply([&](Sequence& s) { s.AppendCallback(std::move(callback)); });
    }
    SequenceHandle InsertCallback(float time, TweenCallback callback) const {
        return Apply([&](Sequence& s) { s.InsertCallback(time, std::move(callback)); });
    }

private:
    // Shared by Append and Join, which differ only in the member pointer. Apply resolves the
    // sequence first, then the tween is resolved inside the lambda, so the member runs only when
    // both are alive.
    SequenceHandle With(const TweenHandle& tween, void (Sequence::*add)(Tween&)) const {
        return Apply([&](Sequence& s) {
            if (Tween* t = tween.Get()) (s.*add)(*t);
        });
    }
};

}  // namespace engine
