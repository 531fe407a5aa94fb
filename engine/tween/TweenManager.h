#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

/// The scene's tweens: owns them and advances the playing ones once per frame, after Update and
/// the routines. Only playing tweens are visited; a paused, kept or nested tween costs nothing per
/// frame, and a finished tween that is not kept is freed at the end of the pass.
class TweenManager final : public SceneSystem {
public:
    explicit TweenManager(Scene& scene);
    ~TweenManager() override;

    /// Advances scaled tweens by the frame's game step and unscaled ones by its real step.
    void AfterUpdate() override;
    /// Advances the tweens whose update type is Manual (those set to ignore the time scale take
    /// unscaledDeltaTime).
    void ManualUpdate(float deltaTime, float unscaledDeltaTime);

    /// Kills the tweens whose target is `target` (completing them first if asked); returns how many.
    /// Tweens nested in a sequence are reached through the sequence's own target.
    int KillAll(const void* target, bool complete = false);
    int CompleteAll(const void* target);
    int KillAll();
    /// Tweens advancing each frame (or each ManualUpdate): not paused, not complete, not nested.
    size_t PlayingCount() const;
    /// Live tweens that are not nested, playing or not.
    size_t Count() const { return owned_.size(); }

    Scene& scene() const { return scene_; }

    /// Takes a new tween, built with (*this, args...), and starts it playing.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto tween = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *tween;
        Adopt(std::move(tween));
        return ref;
    }

private:
    friend class Tween;
    friend class Sequence;

    /// Dense; holes appear only while a pass walks the list and are closed after it.
    struct RunList {
        std::vector<Tween*> items;
        size_t holes = 0;
        int walking = 0;
    };
    static constexpr uint8_t kFrameList = 0;
    static constexpr uint8_t kManualList = 1;

    void Adopt(std::unique_ptr<Tween> tween);
    /// Hands a tween over to a sequence: it leaves the playing lists and the owned list.
    std::unique_ptr<Tween> Release(Tween& tween);
    /// Puts a tween in the list it belongs to now (or none), after any change of its state.
    void Refresh(Tween& tween);
    /// Kills a tween: its handles read inactive at once; its memory goes at the end of the pass.
    void Retire(Tween& tween, bool fireOnKill);
    void Add(RunList& list, Tween& tween);
    void Remove(RunList& list, Tween& tween);
    void Walk(RunList& list, float deltaTime, float unscaledDeltaTime);
    /// Runs f; a throw is logged with the tween's target and kills the outermost tween of its tree.
    template <class F>
    void Guarded(Tween& tween, F&& f);
    void Report(Tween& tween, std::string_view what);
    void FreeIfIdle();
    /// Calls act on each owned tween pick chose, still alive when its turn comes, and counts those act says
    /// yes to. The ids are listed first, as the tweens' callbacks may make or kill tweens meanwhile.
    template <class Pick, class Act>
    int ForEachPicked(Pick pick, Act act);

    std::vector<std::unique_ptr<Tween>> owned_;
    std::array<RunList, 2> lists_;
    std::vector<std::unique_ptr<Tween>> graveyard_;  // killed while something may still run them
    // ForEachPicked's ids, kept with their room: a call made from a callback lists above the caller's and
    // truncates back to them.
    std::vector<TweenId> picked_;
    const char* stage_ = "update";
    int busy_ = 0;
};

template <class F>
void TweenManager::Guarded(Tween& tween, F&& f) {
    ++busy_;
    try {
        f();
    } catch (const std::exception& e) {
        Report(tween, e.what());
    } catch (...) {
        Report(tween, "unknown exception");
    }
    --busy_;
    FreeIfIdle();
}

}  // namespace engine
