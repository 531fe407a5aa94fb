/*
 * Drives one value from a start to an end and hands every intermediate result to a setter.
 * TweenTraits supplies the arithmetic per kind of value, and ValueTween holds the endpoints and
 * picks the formula. Startup must settle the start, the end and their difference before Render
 * blends them; AssignValues and ApplyFrom replace endpoints and mark them as resolved, so a later
 * Startup neither reads the getter over a given start nor adds a relative end again. Text also
 * remembers how many characters are on show, which lets Render skip steps that change nothing.
 */
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace engine {

/// How a kind of value is blended, offset and stepped from loop to loop.
template <class T>
struct TweenTraits {
    // t is not clamped, so a progress outside 0..1 extrapolates: from 0 to 10, t = 1.1 gives 11.
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& value, const T& by) { return value + by; }
    static T Diff(const T& from, const T& to) { return to - from; }
    static T Offset(const T& value, const T& diff, int loops) {
        return value + diff * static_cast<float>(loops);
    }
};

/// Whole numbers are blended as reals and rounded.
template <>
struct TweenTraits<int> {
    static int Lerp(int a, int b, float t) {
        // Widening b to double first keeps the subtraction from overflowing int. Halves round away
        // from zero: 0 to 5 at t = 0.5 is 2.5, which becomes 3.
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int value, int by) { return value + by; }
    static int Diff(int from, int to) { return to - from; }
    static int Offset(int value, int diff, int loops) { return value + diff * loops; }
};

/// Rotations slerp the short way; offsets compose in the rotation's own frame (end = start · by).
template <>
struct TweenTraits<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    static glm::quat Add(const glm::quat& value, const glm::quat& by) { return value * by; }
    // Chosen to undo Add: from * Diff(from, to) gives back to.
    static glm::quat Diff(const glm::quat& from, const glm::quat& to) { return glm::inverse(from) * to; }
    static glm::quat Offset(const glm::quat& value, const glm::quat& diff, int loops) {
        // A rotation is repeated by multiplying its angle about the same axis: a diff of 30
        // degrees after 3 loops turns value by 90.
        return value * glm::angleAxis(glm::angle(diff) * static_cast<float>(loops), glm::axis(diff));
    }
};

/// Text is typed in: the end text replaces the start text one character (UTF-8 code point) at a
/// time. A relative end is appended; loops never add text.
template <>
struct TweenTraits<std::string> {
    static size_t Length(std::string_view text) {
        size_t n = 0;
        // UTF-8 continuation bytes have the top bits 10, so counting the other bytes counts code
        // points.
        for (unsigned char c : text) n += (c & 0xC0) != 0x80;
        return n;
    }
    /// Byte offset of the code point `index` (the size when past the end).
    static size_t ByteOf(std::string_view text, size_t index) {
        // Counts the code points begun so far. In a text of a 1-byte, a 2-byte and a 1-byte
        // character, index 2 is found at byte 3.
        size_t seen = 0;
        for (size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == index) return i;
        return text.size();
    }
    static size_t Shown(const std::string& end, float t) {
        // Clamped before the cast, since a negative float cannot be converted to size_t and an
        // overshoot has no further characters to show.
        const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return static_cast<size_t>(std::floor(clamped * static_cast<float>(Length(end))));
    }
    static std::string Lerp(const std::string& a, const std::string& b, float t) {
        const size_t shown = Shown(b, t);
        // Both cuts use code point positions, so no character is split. "hello" to "HI" at t = 0.5
        // shows one new character: "Hello".
        return b.substr(0, ByteOf(b, shown)) + a.substr(ByteOf(a, shown));
    }
    static std::string Add(const std::string& value, const std::string& by) { return value + by; }
    static std::string Diff(const std::string&, const std::string&) { return {}; }
    static std::string Offset(const std::string& value, const std::string&, int) { return value; }
};

/// A value read through a getter and written through a setter, from a start to an end value.
/// Made by Tweens::To and friends; the start is read when the tween starts unless given.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = Function<T()>;
    using Setter = Function<void(const T&)>;

    ValueTween(TweenManager& manager, Getter getter, Setter setter, T end, float duration)
        : Tween(manager, duration, kDefaultEase),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(std::move(end)) {}

    // Once a start is set here, Startup no longer calls the getter.
    void SetStartValue(T start) {
        start_ = std::move(start);
        explicitStart_ = true;
    }

private:
    // The order matters: a relative end needs the start, and the difference needs both.
    void Startup() override {
        if (!explicitStart_) {
            SetStage("getter");
            start_ = getter_();
        }
        // Adds a relative end only once. With start 5 and end 3 the end becomes 8; without the
        // flag a second pass would make it 13.
        if (!endResolved_) {
            if (relative()) end_ = TweenTraits<T>::Add(start_, end_);
            endResolved_ = true;
        }
        diff_ = TweenTraits<T>::Diff(start_, end_);
        shown_ = kNothingShown;
    }

    // Progress of exactly 0 or 1 passes the stored endpoint without blending, so no rounding error
    // is left at the ends. Incremental loops shift both endpoints by whole differences: 0 to 10 in
    // loop 2 runs from 20 to 30, so progress 0.5 writes 25.
    void Render(int loop, float progress) override {
        const bool stepped = loopType() == LoopType::Incremental && loop > 0;
        if constexpr (std::is_same_v<T, std::string>) {
            // Only a new character is worth a new string.
            const size_t shown = progress <= 0.0f ? 0 : TweenTraits<T>::Shown(end_, progress);
            if (shown == shown_) return;
            shown_ = shown;
        }
        SetStage("setter");
        if (progress == 0.0f)
            setter_(stepped ? TweenTraits<T>::Offset(start_, diff_, loop) : start_);
        else if (progress == 1.0f)
            setter_(stepped ? TweenTraits<T>::Offset(end_, diff_, loop) : end_);
        else if (stepped)
            setter_(TweenTraits<T>::Lerp(TweenTraits<T>::Offset(start_, diff_, loop),
                                         TweenTraits<T>::Offset(end_, diff_, loop), progress));
        else
            setter_(TweenTraits<T>::Lerp(start_, end_, progress));
    }

    // Goes through Render, so text that already shows the right number of characters is not
    // written again.
    void RewindValues() override { Render(0, ProgressAt(0, 0.0)); }

    // Both values are converted before any member changes, so a rejected call leaves the tween as
    // it was. A given start takes precedence over snapStart; with neither, the old start stays.
    bool AssignValues(const TweenValue* start, const TweenValue& end, bool snapStart) override {
        T newEnd{};
        T newStart{};
        if (!Convert(end, newEnd) || (start && !Convert(*start, newStart))) {
            Log::Warning("Tween on " + DescribeTarget() + ": new values of the wrong kind are ignored");
            return false;
        }
        end_ = std::move(newEnd);
        endResolved_ = true;
        // The new end is absolute, so it must not be added to the start.
        SetRelative(false);
        if (start) {
            SetStartValue(std::move(newStart));
        } else if (snapStart) {
            SetStage("getter");
            SetStartValue(getter_());
        }
        // Recomputed here because Render uses the stored difference and does not derive it again.
        diff_ = TweenTraits<T>::Diff(start_, end_);
        shown_ = kNothingShown;
        return true;
    }

    // Swaps the roles: the configured end becomes the start, and the current value becomes the
    // end. With a current value of 10 and an end of 4 it runs 4 to 10, or 14 to 10 when relative.
    // The setter is called at once, without waiting for a Render.
    bool ApplyFrom() override {
        SetStage("getter");
        T current = getter_();
        T from = relative() && !endResolved_ ? TweenTraits<T>::Add(current, end_) : end_;
        end_ = std::move(current);
        endResolved_ = true;
        SetRelative(false);
        SetStartValue(from);
        SetStage("setter");
        setter_(from);
        return true;
    }

    // Tries the exact type first, then int with float and vec4 with Color. On failure out is left
    // untouched.
    static bool Convert(const TweenValue& value, T& out) {
        if (const T* same = std::get_if<T>(&value)) {
            out = *same;
            return true;
        }
        if constexpr (std::is_same_v<T, float>) {
            if (const int* i = std::get_if<int>(&value)) {
                out = static_cast<float>(*i);
                return true;
            }
        } else if constexpr (std::is_same_v<T, int>) {
            if (const float* f = std::get_if<float>(&value)) {
                out = static_cast<int>(std::lround(*f));
                return true;
            }
        } else if constexpr (std::is_same_v<T, glm::vec4>) {
            if (const Color* c = std::get_if<Color>(&value)) {
                out = c->ToVector4();
                return true;
            }
        } else if constexpr (std::is_same_v<T, Color>) {
            if (const glm::vec4* v = std::get_if<glm::vec4>(&value)) {
                out = Color(*v);
                return true;
            }
        }
        return false;
    }

    // The largest size_t, which no character count reaches, so the next text render always writes.
    static constexpr size_t kNothingShown = static_cast<size_t>(-1);

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    // The step that incremental loops add per loop; empty for text.
    T diff_{};
    size_t shown_ = kNothingShown;  // text only: characters on show after the last render
    bool explicitStart_ = false;
    bool endResolved_ = false;
};

}  // namespace engine
