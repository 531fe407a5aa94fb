#include <gtest/gtest.h>

#include "e2e/GameSceneFixture.h"
#include "engine/ui/UiLabel.h"
#include "game/ui/FrameTimeOverlay.h"

namespace {

using testing_support::GameSceneTest;

// F3 shows it and hides it again; it counts the frames of the last second of real time and names
// the longest of them.
TEST_F(GameSceneTest, TheFrameTimeOverlayShowsFramesASecondAndTheWorstFrame) {
    Build();
    FrameTimeOverlay& overlay = *h.scene().FindObjectOfType<FrameTimeOverlay>();
    EXPECT_FALSE(overlay.IsShown());
    h.Step(90);
    h.SetStep(0.05f);  // one slow frame
    h.Step();
    h.SetStep(1.0f / 60.0f);
    h.Step(10);
    h.PressKey(engine::Key::F3);
    h.Step();
    ASSERT_TRUE(overlay.IsShown());
    EXPECT_NEAR(overlay.WorstMilliseconds(), 50.0f, 0.01f);
    EXPECT_GE(overlay.FramesPerSecond(), 57);
    EXPECT_LE(overlay.FramesPerSecond(), 60);
    EXPECT_NE(overlay._text->text().find("worst 50.0 ms"), std::string::npos) << overlay._text->text();

    h.Step(60);  // the slow frame has left the last second
    EXPECT_NEAR(overlay.WorstMilliseconds(), 1000.0f / 60.0f, 0.01f);
    EXPECT_EQ(overlay.FramesPerSecond(), 60);
    h.PressKey(engine::Key::F3);
    h.Step();
    EXPECT_FALSE(overlay.IsShown());
}

}  // namespace
