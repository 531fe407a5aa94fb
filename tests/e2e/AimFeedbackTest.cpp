#include <gtest/gtest.h>

#include "app/scene/ThrowTuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/ball/AimPowerColor.h"
#include "game/input/MouseInputController.h"
#include "game/player/PlayerController.h"
#include "game/ui/SlowMotionVignette.h"

namespace {

using testing_support::GameSceneTest;

class AimFeedback : public GameSceneTest {
protected:
    void SetUp() override {
        Build();
        refs = lastRefs;
        TapScreen();
        from = glm::vec2(engine::Camera::Main(h.scene())->WorldToScreenPoint(refs.player->transform().position()));
    }
    /// Presses on the player and holds a drag of this share of the joystick's full length.
    void Hold(float share) {
        h.PointerDown(from);
        h.Step(3);
        h.PointerMove(from + glm::vec2(0.0f, share * throwtuning::kJoystickLength * refs.pointer->PixelsPerUnit()));
        h.Step(3);
    }
    glm::vec2 from{0.0f};
};

// The arrow's colour tells the drag's power: pale at a short drag, hot at a full one.
TEST_F(AimFeedback, TheArrowColourRunsWithThePower) {
    const AimPowerColor& power = *h.scene().FindObjectOfType<AimPowerColor>();
    Hold(0.2f);
    const glm::vec4 weak = power._arrowRenderer->color().ToVector4();
    Hold(1.0f);
    const glm::vec4 strong = power._arrowRenderer->color().ToVector4();
    EXPECT_LT(glm::distance(strong, throwtuning::kArrowStrongColor.ToVector4()), 1e-3f);
    EXPECT_LT(glm::distance(weak, throwtuning::kArrowWeakColor.ToVector4()), glm::distance(weak, strong));
    EXPECT_GT(weak.y, strong.y + 0.3f) << "green fades as the power grows";
}

// While the player aims time runs slow, and the vignette says so; it goes when time runs again.
TEST_F(AimFeedback, TheVignetteShowsWhileTimeRunsSlow) {
    const SlowMotionVignette& vignette = *h.scene().FindObjectOfType<SlowMotionVignette>();
    EXPECT_FALSE(vignette._image->gameObject().activeSelf());
    Hold(0.5f);
    h.Run(0.3f);
    ASSERT_LT(h.scene().time().timeScale(), 0.5f);
    EXPECT_TRUE(vignette._image->gameObject().activeSelf());
    EXPECT_NEAR(vignette._image->color().a, vignette._alpha, 1e-4f) << "faded fully in on real time";
    h.PointerUp(from);
    h.Run(0.3f);
    EXPECT_FALSE(vignette._image->gameObject().activeSelf());
}

}  // namespace
