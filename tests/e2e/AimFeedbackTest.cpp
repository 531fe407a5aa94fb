#include <gtest/gtest.h>

#include "app/scene/BasketTuning.h"
#include "app/scene/ThrowTuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/ball/AimPowerColor.h"
#include "game/ball/BallController.h"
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
        from = glm::vec2(
            engine::Camera::Main(h.scene())->WorldToScreenPoint(refs.player->transform().position()));
    }
    /// Presses on the player and holds a drag of this share of the joystick's full length.
    void Hold(float share) {
        h.PointerDown(from);
        h.Step(3);
        h.PointerMove(from +
                      glm::vec2(0.0f, share * throwtuning::kJoystickLength * refs.pointer->PixelsPerUnit()));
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

// Every blast shows its count where the ball struck, in its thrower's colour; a blast of nothing
// shows nothing.
TEST_F(AimFeedback, EachBlastFliesItsCountInItsThrowersColour) {
    auto flyers = [&] {
        std::vector<engine::TextLabel*> found;
        for (engine::TextLabel* label : h.scene().FindObjectsOfType<engine::TextLabel>())
            if (label->text().starts_with("+")) found.push_back(label);
        return found;
    };
    refs.player->_ballController->HitBrickWallEvent.Raise(0);
    h.Step();
    EXPECT_TRUE(flyers().empty());
    refs.player->_ballController->HitBrickWallEvent.Raise(5);
    refs.bot->_ballController->HitBrickWallEvent.Raise(3);
    h.Step();
    const std::vector<engine::TextLabel*> shown = flyers();
    ASSERT_EQ(shown.size(), 2u);
    for (const engine::TextLabel* label : shown) {
        const bool mine = label->text() == "+5";
        EXPECT_EQ(label->text(), mine ? "+5" : "+3");
        const engine::Color want = mine ? baskettuning::kPlayerBlastColor : baskettuning::kBotBlastColor;
        EXPECT_EQ(glm::vec3(label->color().r, label->color().g, label->color().b),
                  glm::vec3(want.r, want.g, want.b));
        const BallController& ball = mine ? *refs.player->_ballController : *refs.bot->_ballController;
        EXPECT_LT(glm::distance(label->transform().parent()->position(), ball.transform().position()), 1e-3f);
    }
    h.Run(2.0f);
    EXPECT_TRUE(flyers().empty()) << "gone after their flight";
}

}  // namespace
