#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/BlockPool.h"
#include "engine/core/Function.h"
#include "engine/core/Object.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class GameObject;
class Sequence;
class TweenManager;

/// What happens at the end of each loop but the last: start over, play back, or start over from
/// where the loop ended (a value tween keeps climbing; sequences treat it as Restart).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

/// Which clock advances a tween: game time, real time, or only TweenManager::ManualUpdate.
enum class UpdateType : uint8_t { Scaled, Unscaled, Manual };

using TweenCallback = Function<void()>;

/// A start or end value handed to ChangeValues / ChangeEndValue. An int given to a float tween (or
/// the other way round) and a vec4 given to a Color tween (or back) are converted.
using TweenValue = std::variant<float, int, glm::vec2, glm::vec3, glm::vec4, glm::quat, Color, std::string>;

/// Slot index plus generation, as ObjectId; generation 0 is null. What a TweenHandle holds.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

/// A timeline of `duration` seconds that plays after an optional delay, looped or not, and fires
/// callbacks on the way. Value tweens and sequences derive from it. Owned by a TweenManager (or by
/// the sequence it is nested in); code keeps a TweenHandle, never a Tween*, across frames.
///
/// Every call is safe from inside any tween's callback: state changes bump an epoch, and a pass
/// that sees the epoch move stops touching the tween. Control calls on a tween nested in a
/// sequence are ignored with a warning (the sequence drives it), except Kill, which silences it.
class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    // Tweens are made per throw, hit and label pop: their memory is kept for the next one.
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* tween, std::size_t size) noexcept { block_pool::Free(tween, size); }
    Tween& operator=(const Tween&) = delete;

    // ---- options ------------------------------------------------------------------------------
    void SetEase(Ease ease);
    void SetEase(EaseFunction ease);
    /// The curve is copied; it should run from (0, 0) to (1, 1) unless the overshoot is wanted.
    void SetEase(const AnimationCurve& curve);
    /// Seconds before the first start; counts once, not per loop (Restart can replay it).
    void SetDelay(float seconds);
    /// count < 0 loops forever; 0 is taken as 1.
    void SetLoops(int count, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start value (end = start + by), resolved at the start.
    void SetRelative(bool relative = true);
    /// Turns the tween around: it goes from the value it was given to the current one, which is
    /// read now, and the given value is applied at once so nothing flashes during a delay. Call it
    /// after SetRelative and before the tween starts.
    void From();
    /// ignoreTimeScale makes a Manual tween use the unscaled step of ManualUpdate.
    void SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    /// What the tween belongs to, for KillAll/CompleteAll(target) and log lines. When the target
    /// is a scene object its id is kept too, so errors can name it.
    void SetTarget(const void* target, ObjectId object = {});
    /// The tween dies silently, without callbacks, once this object is destroyed.
    void SetLink(GameObject& object);
    /// false keeps the tween after it completes, so it can be restarted or re-targeted.
    void SetAutoKill(bool autoKill = true);

    void OnStart(TweenCallback callback);
    void OnUpdate(TweenCallback callback);
    /// After each loop, the last one included.
    void OnStepComplete(TweenCallback callback);
    void OnComplete(TweenCallback callback);
    /// On any kill but a silent one (linked object gone, a callback threw, the manager going away).
    void OnKill(TweenCallback callback);

    // ---- control ------------------------------------------------------------------------------
    /// Play does nothing to a completed tween; Restart replays it.
    void Play();
    void Pause();
    void TogglePause();
    /// Back to the start values, playing; the start values first read are kept.
    void Restart(bool includeDelay = true);
    /// Jumps to the end and fires the completion callbacks (skips the delay; an endless loop
    /// completes at the end of its current loop).
    void Complete();
    /// complete = true: completes first, then kills.
    void Kill(bool complete = false);
    /// Moves to a time on the whole timeline (delay excluded), playing through what lies between,
    /// then pauses unless andPlay.
    void Goto(float time, bool andPlay = false);
    /// Re-targets a value tween and rewinds it without pausing (a completed kept tween waits for
    /// Play). Values are absolute, even for a relative tween. duration < 0 keeps the duration.
    void ChangeValues(const TweenValue& start, const TweenValue& end, float duration = -1.0f);
    /// As ChangeValues, keeping the start value, or taking the current one with snapStartValue.
    void ChangeEndValue(const TweenValue& end, float duration = -1.0f, bool snapStartValue = false);

    // ---- state --------------------------------------------------------------------------------
    bool IsActive() const { return alive_; }
    /// Not paused and not complete; a tween waiting out its delay is playing.
    bool IsPlaying() const { return alive_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return parent_ != nullptr; }
    /// Time played, delay excluded; of the current loop only without includeLoops.
    float Elapsed(bool includeLoops = true) const;
    /// One loop without includeLoops; infinite for endless loops.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    const void* target() const { return target_; }
    TweenId id() const { return id_; }
    TweenManager& manager() const { return *manager_; }

    /// The live tween behind an id, or null once it is killed. A tween whose linked object is gone
    /// is killed here, so a handle never reaches it.
    static Tween* Find(TweenId id);
    /// "'Ball'", "Spinner on 'Ball'" or the target's address, for log lines.
    std::string DescribeTarget() const;

protected:
    Tween(TweenManager& manager, double duration, Ease ease);

    /// Reads start values and resolves relative ends; runs when the tween first starts.
    virtual void Startup() {}
    /// Shows the tween at eased progress (0 at the start of the loop, 1 at its end) of a loop.
    virtual void Render(int loop, float progress) = 0;
    /// Shows the start values again (Restart, re-targeting); only runs once started.
    virtual void RewindValues() {}
    /// A new loop begins (after OnStepComplete of the previous one).
    virtual void BeginLoop() {}
    /// Just before OnComplete.
    virtual void OnFinish() {}
    /// Value tweens take new values; false (after a log line) when the kind does not fit.
    virtual bool AssignValues(const TweenValue* start, const TweenValue& end, bool snapStart);
    /// Value tweens swap their ends for From().
    virtual bool ApplyFrom();
    /// Sequences silence what they hold when they die.
    virtual void KillChildren() {}

    /// How far short of a point in time still counts as having reached it.
    static double TimeTolerance(double duration);
    /// Eased progress at a position within a loop, played backwards on the odd loops of a yoyo.
    float ProgressAt(int loop, double position) const;
    /// Names what runs next for the error log, should it throw ("setter", "OnComplete").
    void SetStage(const char* stage) const;
    LoopType loopType() const { return loopType_; }
    bool relative() const { return relative_; }
    double duration() const { return duration_; }
    void SetDurationValue(double duration) { duration_ = duration; }

private:
    friend class TweenManager;
    friend class Sequence;
    struct Callbacks;
    using SharedCallback = std::shared_ptr<const TweenCallback>;

    static TweenId Register(Tween* tween);
    void Unregister();

    bool Controllable(const char* operation) const;
    bool LinkAlive() const;
    void Advance(double deltaTime);
    void Start();
    /// Moves the timeline (delay excluded) to `to`, firing loop and completion callbacks forward.
    void Seek(double to);
    void Finish();
    void Rewind();
    void CompleteNow();
    void ChangeValuesNow(const TweenValue* start, const TweenValue& end, float duration, bool snapStart);
    double FullDuration() const;
    int EffectiveLoops() const { return duration_ > 0.0 ? loops_ : 1; }
    int LoopOf(double position) const;
    Tween& Root();
    Callbacks& callbacks();
    /// Copies the callback first: it may replace itself while it runs.
    void Fire(SharedCallback Callbacks::*slot, const char* stage);
    void FireKill();
    static void Set(SharedCallback& slot, TweenCallback callback);

    static constexpr uint32_t kNoSlot = UINT32_MAX;
    static constexpr uint8_t kNoList = UINT8_MAX;

    // Frame-critical state first; callbacks and custom eases live apart, allocated on first use.
    TweenManager* manager_;
    Sequence* parent_ = nullptr;
    double duration_;
    double elapsed_ = 0.0;
    double delayElapsed_ = 0.0;
    float delay_ = 0.0f;
    int loops_ = 1;
    int currentLoop_ = 0;
    uint32_t epoch_ = 0;
    TweenId id_;
    uint32_t ownedSlot_ = kNoSlot;
    uint32_t runSlot_ = kNoSlot;
    uint8_t runList_ = kNoList;
    Ease ease_;
    LoopType loopType_ = LoopType::Restart;
    UpdateType updateType_ = UpdateType::Scaled;
    bool ignoreTimeScale_ = false;
    bool alive_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool paused_ = false;
    bool autoKill_ = true;
    bool relative_ = false;
    bool renderPending_ = false;  // the first Seek after a start renders even at time 0
    bool linked_ = false;
    const void* target_ = nullptr;
    ObjectId targetObject_;
    ObjectId link_;
    std::unique_ptr<Callbacks> callbacks_;
};

}  // namespace engine
