/*
 * Drives a teleport effect through hiding, arrival and fading, and checks the figure and the two
 * flashes at each stage. Request starts a teleport, the harness steps the scene, and the arrival
 * callback stores what it finds in the fixture for the test to read afterwards. The runs between
 * checks are chosen to land just before and just after each change.
 */
#include <gtest/gtest.h>

#include "game/player/TeleportVisualFeedback.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using glm::vec3;

/// A teleport effect with its two flashes and a figure to hide, stepped every 10 ms of real time
/// in the slow motion of aiming (time scale 0.2).
class Teleport : public ::testing::Test {
protected:
    void SetUp() override {
        // A 10 ms step moves game time by only 2 ms here, so an effect timed on game time would
        // run five times too long and miss the checks.
        h.scene().time().SetTimeScale(0.2f);
        h.scene().Instantiate([this](engine::Scene& s) -> GameObject& {
            GameObject& root = s.CreateObject("Character");
            figure = &s.CreateObject("Figure", &root.transform());
            start = &s.CreateObject("Out", &root.transform()).transform();
            end = &s.CreateObject("In", &root.transform()).transform();
            effect = &root.AddComponent<TeleportVisualFeedback>();
            effect->_startTransform = start;
            effect->_endTransform = end;
            return root;
        });
        figure->transform().SetPosition({1, 0, 0});
    }
    void Request() {
        // The destination goes in as a function that reads the field, so a test can still move it
        // after the request.
        effect->Teleport(
            *figure, [this] { return destination; },
            [this] {
                ++arrivals;
                shownAtArrival = figure->activeSelf();
                teleportingAtArrival = effect->IsTeleporting();
            });
    }

    testing_support::SceneHarness h{0.01f};
    GameObject* figure = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    TeleportVisualFeedback* effect = nullptr;
    vec3 destination{5, 0, 0};
    int arrivals = 0;
    bool shownAtArrival = false;
    // Starts as the opposite of the expected value, so the check can't pass unless the callback
    // ran.
    bool teleportingAtArrival = true;
};

TEST_F(Teleport, RunsOnRealTimeThroughHideArriveAndFade) {
    EXPECT_FALSE(start->gameObject().activeSelf());
    EXPECT_FALSE(end->gameObject().activeSelf());
    Request();
    EXPECT_TRUE(effect->IsTeleporting());
    EXPECT_TRUE(start->gameObject().activeSelf());
    EXPECT_EQ(start->position(), vec3(1, 0, 0));
    EXPECT_EQ(start->localScale(), vec3(0.6f));
    h.Run(0.04f);
    EXPECT_TRUE(figure->activeSelf());
    h.Run(0.02f);
    EXPECT_FALSE(figure->activeSelf());  // hidden 0.05 s after the request
    h.Run(0.13f);
    EXPECT_EQ(arrivals, 0);
    h.Run(0.02f);  // arrives 0.2 s after it
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(shownAtArrival);
    EXPECT_FALSE(teleportingAtArrival);
    EXPECT_TRUE(end->gameObject().activeSelf());
    EXPECT_EQ(end->position(), destination);
    // The runs add up to 1.76 s here and to 1.82 s after the next one, either side of the end at
    // 1.8 s.
    h.Run(1.55f);
    EXPECT_TRUE(end->gameObject().activeSelf());
    h.Run(0.06f);  // gone 1.8 s after the request
    EXPECT_FALSE(end->gameObject().activeSelf());
    EXPECT_FALSE(start->gameObject().activeSelf());
}

TEST_F(Teleport, RequestDuringATeleportIsDropped) {
    Request();
    h.Run(0.1f);
    // Falls between hiding at 0.05 s and arrival at 0.2 s. Had it been accepted, the run below
    // would be long enough to count a second arrival.
    Request();
    h.Run(0.5f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Teleport, NewTeleportFinishesTheLastArrivalFirst) {
    Request();
    h.Run(0.5f);  // arrived; the arrival flash still shows
    ASSERT_TRUE(end->gameObject().activeSelf());
    // The first arrival is over, so this request is accepted and cuts the old flash short.
    Request();
    EXPECT_FALSE(end->gameObject().activeSelf());
    EXPECT_TRUE(start->gameObject().activeSelf());
    EXPECT_EQ(start->localScale(), vec3(0.6f));
    h.Run(0.25f);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Teleport, DestinationIsAskedOnArrival) {
    Request();
    destination = {-2, 1, 0};  // the ball rolled on meanwhile
    h.Run(0.25f);
    EXPECT_EQ(end->position(), vec3(-2, 1, 0));
}

}  // namespace
