/*
 * Owns the scene's tweens and steps the playing ones. Adopt takes a tween in, Refresh files it in
 * the frame or manual list according to its state, and Walk advances a list through Guarded, which
 * turns a throw into a logged kill. Retire marks a tween dead at once but parks its memory in the
 * graveyard, which is emptied only when busy_ is back to zero, so code still running on a killed
 * tween keeps a valid object. Lists and owners are unordered: removal outside a pass moves the
 * last entry into the gap.
 */
#include "engine/tween/TweenManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

TweenManager::TweenManager(Scene& scene) : SceneSystem(scene) {}

// Tweens go silently: the scene and its objects are going too, so no callback may run.
TweenManager::~TweenManager() = default;

// ---- the frame --------------------------------------------------------------------------------

void TweenManager::AfterUpdate() {
    const Time& time = scene_.time();
    Walk(lists_[kFrameList], time.deltaTime(), time.unscaledDeltaTime());
}

void TweenManager::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    Walk(lists_[kManualList], deltaTime, unscaledDeltaTime);
}

void TweenManager::Walk(RunList& list, float deltaTime, float unscaledDeltaTime) {
    if (list.items.empty()) return;
    // The two counters guard different things: busy_ holds back the freeing of killed tweens,
    // while walking makes Remove leave holes in this list.
    ++busy_;
    ++list.walking;
    // Tweens that join the list during the pass (made in a callback) start with the next one.
    const size_t count = list.items.size();
    // Goes by index, because a callback that adds a tween may reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = list.items[i];
        if (!tween) continue;
        const float step = tween->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime;
        if (!(step > 0.0f)) continue;  // a stopped clock costs the tween nothing
        Guarded(*tween, [tween, step] { tween->Advance(step); });
    }
    // Only the outermost walk closes holes, since a callback can start another walk of the same
    // list. Entries A, null, C become A, C, and C's runSlot_ goes from 2 to 1.
    if (--list.walking == 0 && list.holes > 0) {
        size_t out = 0;
        for (Tween* tween : list.items) {
            if (!tween) continue;
            tween->runSlot_ = static_cast<uint32_t>(out);
            list.items[out++] = tween;
        }
        list.items.resize(out);
        list.holes = 0;
    }
    --busy_;
    FreeIfIdle();
}

size_t TweenManager::PlayingCount() const {
    size_t n = 0;
    for (const RunList& list : lists_) n += list.items.size() - list.holes;
    return n;
}

// ---- bookkeeping ------------------------------------------------------------------------------

void TweenManager::Adopt(std::unique_ptr<Tween> tween) {
    // Taken before the pointer is moved into owned_; the tween itself does not move.
    Tween& t = *tween;
    t.id_ = Tween::Register(&t);
    t.ownedSlot_ = static_cast<uint32_t>(owned_.size());
    owned_.push_back(std::move(tween));
    Refresh(t);
}

// Leaves the id registered, so handles go on working when a sequence takes the tween over. Retire
// unregisters it separately.
std::unique_ptr<Tween> TweenManager::Release(Tween& tween) {
    if (tween.runList_ != Tween::kNoList) Remove(lists_[tween.runList_], tween);
    tween.runList_ = Tween::kNoList;
    const uint32_t slot = tween.ownedSlot_;
    std::unique_ptr<Tween> released = std::move(owned_[slot]);
    // When the tween is itself the last entry, its pointer has just been moved out, and there is
    // no neighbour whose slot needs updating.
    if (slot + 1 != owned_.size()) {
        owned_[slot] = std::move(owned_.back());
        owned_[slot]->ownedSlot_ = slot;
    }
    owned_.pop_back();
    tween.ownedSlot_ = Tween::kNoSlot;
    return released;
}

// Callers change the tween's flags first and call this afterwards. Repeating the call is harmless,
// as an unchanged list returns early.
void TweenManager::Refresh(Tween& tween) {
    uint8_t wanted = Tween::kNoList;
    if (tween.alive_ && !tween.parent_ && !tween.paused_ && !tween.complete_)
        wanted = tween.updateType_ == UpdateType::Manual ? kManualList : kFrameList;
    if (wanted == tween.runList_) return;
    if (tween.runList_ != Tween::kNoList) Remove(lists_[tween.runList_], tween);
    if (wanted != Tween::kNoList) Add(lists_[wanted], tween);
    tween.runList_ = wanted;
}

void TweenManager::Add(RunList& list, Tween& tween) {
    tween.runSlot_ = static_cast<uint32_t>(list.items.size());
    list.items.push_back(&tween);
}

void TweenManager::Remove(RunList& list, Tween& tween) {
    const uint32_t slot = tween.runSlot_;
    tween.runSlot_ = Tween::kNoSlot;
    // Moving the last tween into the gap during a walk could put it behind the walk's index, and
    // it would miss its step.
    if (list.walking > 0) {  // a pass is walking the list: leave a hole, closed after it
        list.items[slot] = nullptr;
        ++list.holes;
        return;
    }
    if (slot + 1 != list.items.size()) {
        list.items[slot] = list.items.back();
        list.items[slot]->runSlot_ = slot;
    }
    list.items.pop_back();
}

// Clearing alive_ first makes a second kill, for instance from OnKill, return at once. A nested
// tween stays in its sequence's hands and skips the graveyard. Outside a pass or guarded call the
// tween may be freed before this returns, so the caller must not use the reference afterwards.
void TweenManager::Retire(Tween& tween, bool fireOnKill) {
    if (!tween.alive_) return;
    tween.alive_ = false;
    ++tween.epoch_;
    tween.Unregister();
    tween.KillChildren();
    if (!tween.parent_) {
        Refresh(tween);
        graveyard_.push_back(Release(tween));
    }
    // Guarded keeps the graveyard, where the tween now is, until the callback is done.
    if (fireOnKill) Guarded(tween, [&tween] { tween.FireKill(); });
    FreeIfIdle();
}

void TweenManager::FreeIfIdle() {
    if (busy_ == 0 && !graveyard_.empty()) graveyard_.clear();
}

void TweenManager::Report(Tween& tween, std::string_view what) {
    // The message names the tween that threw, but the whole tree dies with its root, and OnKill is
    // not fired for the root.
    Tween& root = tween.Root();
    Log::Error("Exception in tween " + std::string(stage_) + " on " + tween.DescribeTarget() + ": " +
               std::string(what) + " (the tween is killed)");
    Retire(root, false);
}

// ---- by target --------------------------------------------------------------------------------

template <class Pick, class Act>
int TweenManager::ForEachPicked(Pick pick, Act act) {
    // Nested calls use picked_ like a stack: if the outer call listed five ids, one made from a
    // callback starts at index 5 and cuts back to 5. Indices are used because the vector may
    // reallocate meanwhile.
    const size_t from = picked_.size();
    for (const auto& tween : owned_)
        if (pick(*tween)) picked_.push_back(tween->id());
    const size_t to = picked_.size();
    int n = 0;
    try {
        for (size_t i = from; i < to; ++i)
            if (Tween* tween = Tween::Find(picked_[i])) n += act(*tween) ? 1 : 0;
    } catch (...) {
        picked_.resize(from);
        throw;
    }
    picked_.resize(from);
    return n;
}

int TweenManager::KillAll(const void* target, bool complete) {
    return ForEachPicked([target](const Tween& t) { return t.target() == target; },
                         [complete](Tween& tween) {
                             tween.Kill(complete);
                             return true;
                         });
}

int TweenManager::CompleteAll(const void* target) {
    return ForEachPicked([target](const Tween& t) { return t.target() == target; },
                         [](Tween& tween) {
                             // A kept tween that has already finished is neither completed again
                             // nor counted.
                             if (tween.IsComplete()) return false;
                             tween.Complete();
                             return true;
                         });
}

int TweenManager::KillAll() {
    // Picks owned tweens only; nested ones are reached when Retire has their sequence silence its
    // children.
    return ForEachPicked([](const Tween&) { return true; },
                         [](Tween& tween) {
                             tween.Kill();
                             return true;
                         });
}

}  // namespace engine
