#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// A timeline of tweens, intervals and callbacks, played as one tween: loops, ease (on the whole
/// timeline, Linear unless set), delay, update type, target, link and callbacks work as on any
/// tween. It owns and drives what it holds; the manager never advances those itself.
///
/// Build it before it starts (in the frame it is made): adding to a started or nested sequence is
/// ignored with a warning. A tween to add must be fresh (not started, not nested elsewhere) and
/// set up first: its delay, duration and loops fix its place on the timeline when it is added.
/// Tweens that share a moment run in the order they were added; callbacks run as the timeline
/// crosses them, backwards too (yoyo).
class Sequence final : public Tween {
public:
    explicit Sequence(TweenManager& manager);
    ~Sequence() override;

    /// At the end of the timeline.
    void Append(Tween& tween);
    /// At the start time of the last thing added (tween, callback or interval), running with it.
    void Join(Tween& tween);
    void Insert(float time, Tween& tween);
    void AppendInterval(float seconds);
    /// Pushes everything already added later by `seconds`.
    void PrependInterval(float seconds);
    void AppendCallback(TweenCallback callback);
    void InsertCallback(float time, TweenCallback callback);

private:
    struct Item {
        double start = 0.0;            // where it was put on the timeline
        double end = 0.0;              // start + the tween's delay and all its loops
        std::unique_ptr<Tween> tween;  // null for a callback
        TweenCallback callback;
    };

    bool Editable(const char* operation) const;
    void Put(double start, std::unique_ptr<Tween> tween, TweenCallback callback);
    void Add(double start, Tween& tween, const char* operation);
    /// Moves the timeline cursor to `time`, stopping at every start and end on the way, so that
    /// callbacks and completions fire in time order even across a long step.
    void SeekTimeline(double time);
    void Visit(double from, double to, bool forward);
    void RewindChildren();

    void Render(int loop, float progress) override;
    void RewindValues() override;
    void BeginLoop() override;
    void KillChildren() override;

    std::vector<Item, BlockAllocator<Item>>
        items_;      // by start time; equal starts keep the order they were added in
    double cursor_;  // -infinity before the first step of a loop, so callbacks at 0 fire
    double lastStart_ = 0.0;
};

}  // namespace engine
