/*
 * Checks sequences: tweens, intervals and callbacks laid out on one timeline that the sequence
 * advances itself. Most tests build a sequence, step the fixture's scene by 0.02 s frames and
 * compare the driven floats, or the recorded "what@frame" events, with the values worked out from
 * the timeline. The rest cover looping, easing and nesting, and what happens to a part that is
 * paused or killed, or whose sequence is killed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween_test {
namespace {

using Events = std::vector<std::string>;

class SequenceTest : public TweenTest {
protected:
    // 0.0–0.2  a: x 0 → 1            0.0–0.1  b: y 0 → 1 (joined)
    // 0.05–0.1 d: z 0 → 1 (inserted)  0.15     "mid" (inserted callback)
    // 0.2–0.3  interval               0.3      "cb", then c: x back to 0 until 0.5
    SequenceHandle Build() {
        // Join starts its part together with the last appended one, so b runs from 0 and adds no
        // length. Insert and InsertCallback take a time on the timeline and leave the place where
        // the next Append goes unchanged, here 0.5.
        return Tweens::Sequence(scene)
            .Append(FloatTo(x, 1.0f, 0.2f).OnComplete(Record("a done")))
            .Join(FloatTo(y, 1.0f, 0.1f).OnComplete(Record("b done")))
            .AppendInterval(0.1f)
            .AppendCallback(Record("cb"))
            .Append(FloatTo(x, 0.0f, 0.2f).OnStart(Record("c start")).OnComplete(Record("c done")))
            .Insert(0.05f, FloatTo(z, 1.0f, 0.05f).OnStart(Record("d start")).OnComplete(Record("d done")))
            .InsertCallback(0.15f, Record("mid"))
            .OnComplete(Record("sequence done"));
    }

    // x is driven by two parts, a and then c, which is what the restart test depends on.
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

TEST_F(SequenceTest, RunsItsPartsInOrderAndOnTime) {
    SequenceHandle sequence = Build();
    EXPECT_NEAR(sequence.Duration(), 0.5f, 1e-6f);
    EXPECT_EQ(manager().PlayingCount(), 1u) << "what the sequence holds is not advanced on its own";
    Step(3);  // 0.06
    // At 0.06, a is 0.06 / 0.2 = 0.3 through, b is 0.06 / 0.1 = 0.6 through, and d, begun at 0.05,
    // is 0.01 / 0.05 = 0.2 through.
    EXPECT_NEAR(x, 0.3f, 1e-4f);
    EXPECT_NEAR(y, 0.6f, 1e-4f);
    EXPECT_NEAR(z, 0.2f, 1e-4f);
    Step(22);
    // An event gets the frame that reaches or passes its time: 0.05 falls between frames 2 and 3,
    // so d starts at 3, and 0.15 lies inside frame 8, which ends at 0.16.
    EXPECT_EQ(events, (Events{"d start@3", "b done@5", "d done@5", "mid@8", "a done@10", "cb@15",
                              "c start@15", "c done@25", "sequence done@25"}));
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, TheSecondTweenOfAValueStartsWhereTheFirstLeftItAndRestartShowsTheFirstStart) {
    SequenceHandle sequence = Build();
    Step(20);  // 0.4: c halfway back from 1
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    // The values are put back at once, without a frame in between. The parts have to be undone so
    // that a's start of 0 wins over the 1 that c started from.
    sequence.Restart();
    EXPECT_EQ(x, 0.0f) << "a's start, not c's";
    EXPECT_EQ(y, 0.0f);
    Step(3);
    EXPECT_NEAR(x, 0.3f, 1e-4f);
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftInTimeOrder) {
    SequenceHandle sequence = Build();
    Step(3);
    sequence.Complete();
    // Every event carries frame 3 because no frame passes during Complete. The parts not yet begun
    // still run their start and completion callbacks, in timeline order.
    EXPECT_EQ(events, (Events{"d start@3", "b done@3", "d done@3", "mid@3", "a done@3", "cb@3", "c start@3",
                              "c done@3", "sequence done@3"}));
    EXPECT_EQ(x, 0.0f);
}

TEST_F(SequenceTest, LoopsRestartOrPlayBack) {
    struct Case {
        LoopType type;
        float at0_5, atEnd;
        int callbacks;
    } cases[] = {
        {LoopType::Restart, 0.5f, 2.0f, 2},
        {LoopType::Yoyo, 1.5f, 0.0f, 2},  // back through the second tween, the callback crossed on the way
    };
    for (const Case& c : cases) {
        // A fresh scene per case, so one loop type's tweens and time cannot reach the next.
        testing_support::SceneHarness h(kStep);
        float v = 0.0f;
        int callbacks = 0;
        auto drive = [&](float end) {
            return Tweens::To<float>(
                       h.scene(), [&] { return v; }, [&](const float& f) { v = f; }, end, 0.2f)
                .SetEase(Ease::Linear);
        };
        Tweens::Sequence(h.scene())
            .Append(drive(1.0f))
            .AppendCallback([&] { ++callbacks; })
            .Append(drive(2.0f))
            .SetLoops(2, c.type);
        // One loop lasts 0.4. Restart is then halfway through the first tween, at 0.5. Yoyo runs
        // backwards and stands at 0.3 on the timeline, halfway through the second tween, at 1.5.
        h.Step(25);  // 0.5: 0.1 into the second loop
        EXPECT_NEAR(v, c.at0_5, 1e-4f) << "loop type " << static_cast<int>(c.type);
        // 40 frames make 0.8, the end of both loops.
        h.Step(15);
        EXPECT_EQ(v, c.atEnd) << "loop type " << static_cast<int>(c.type);
        EXPECT_EQ(callbacks, c.callbacks) << "loop type " << static_cast<int>(c.type);
    }
}

TEST_F(SequenceTest, EaseShapesTheWholeTimeline) {
    Tweens::Sequence(scene).Append(FloatTo(x, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    // Half the time, eased by InQuad, is 0.25 of the timeline. The linear part inside adds no
    // curve of its own.
    Step(25);
    EXPECT_NEAR(x, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    // The second tween starts from the 1 the first one leaves, so it runs from 1 to 3.
    SequenceHandle inner =
        Tweens::Sequence(scene).Append(FloatTo(x, 1.0f, 0.2f)).Append(FloatTo(x, 3.0f, 0.2f));
    Tweens::Sequence(scene).AppendInterval(0.1f).Append(inner).Append(FloatTo(y, 1.0f, 0.1f));
    Step(10);  // 0.2: 0.1 into the inner one
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    Step(10);
    // At 0.4 the inner sequence is 0.3 in, halfway through its second tween.
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    Step(10);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(y, 1.0f);
}

TEST_F(SequenceTest, WhatItHoldsIsDrivenByItAlone) {
    TweenHandle part = FloatTo(x, 1.0f, 1.0f);
    SequenceHandle sequence = Tweens::Sequence(scene).Append(part);
    // Pausing a held part is refused with a log line, and the part moves on with its sequence
    // below.
    part.Pause();
    EXPECT_EQ(harness.log().Count("driven by its sequence"), 1u);
    Step(25);
    EXPECT_NEAR(x, 0.5f, 1e-4f);

    // The sequence has already played 0.5 s, so this part is turned away and the duration stays 1.
    sequence.Append(FloatTo(y, 1.0f, 1.0f));
    EXPECT_EQ(harness.log().Count("has started"), 1u) << "a started sequence takes no more";
    EXPECT_NEAR(sequence.Duration(), 1.0f, 1e-6f);

    sequence.Kill();
    EXPECT_FALSE(part.IsActive()) << "what it held dies with it";
}

TEST_F(SequenceTest, KillingAPartSilencesItAndTheRestPlaysOn) {
    TweenHandle first = FloatTo(x, 1.0f, 0.2f);
    Tweens::Sequence(scene).Append(first).Join(FloatTo(y, 1.0f, 0.2f));
    Step(5);
    first.Kill();
    // Read after the kill, to show that later frames no longer write x while y still reaches its
    // end at 0.2.
    const float left = x;
    Step(10);
    EXPECT_EQ(x, left);
    EXPECT_EQ(y, 1.0f);
}

}  // namespace
}  // namespace engine::tween_test
