#include <gtest/gtest.h>

#include <optional>

#include "app/scene/Tuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/LevelManager.h"
#include "game/walls/WallCubeCreator.h"
#include "game/walls/WallShadow.h"

namespace {

using testing_support::GameSceneTest;

// The wall's shadow lies on the ground under each level's wall, as wide as its picture and a margin,
// darker under a low wall than a high one.
TEST_F(GameSceneTest, TheWallsShadowFitsEachLevelsWallOnTheGround) {
    Build();
    WallShadow& shadow = *h.scene().FindObjectOfType<WallShadow>();
    const WallCubeCreator& wall = *shadow._wall;
    for (int index : {0, 5, 21}) {
        SCOPED_TRACE(testing::Message() << "level index " << index);
        LevelManager::Instance()->LoadLevel(index);
        h.Step();
        const std::optional<engine::Bounds> picture = wall.PictureBounds();
        ASSERT_TRUE(picture);
        const engine::Transform& blob = shadow._sprite->transform();
        ASSERT_TRUE(shadow._sprite->gameObject().activeInHierarchy());
        EXPECT_NEAR(blob.position().x, picture->center.x, 1e-4f);
        EXPECT_NEAR(blob.position().y, WallShadow::kLift, 1e-4f) << "just above the ground";
        EXPECT_NEAR(blob.localScale().x, picture->size().x + 2.0f * tuning::kWallShadowSideMargin, 1e-4f);
        const float alpha = shadow._sprite->color().a;
        EXPECT_GE(alpha, tuning::kWallShadowLeastStrength - 1e-6f);
        EXPECT_LE(alpha, tuning::kWallShadowStrength + 1e-6f);
    }
    // Every shipped wall floats at the same height: lift this one and refit by hand.
    const float atItsHeight = shadow._sprite->color().a;
    engine::Transform& node = h.scene().FindObjectOfType<WallCubeCreator>()->transform();
    node.SetPosition(node.position() + glm::vec3(0.0f, 5.0f, 0.0f));
    shadow.Fit();
    EXPECT_LT(shadow._sprite->color().a, atItsHeight) << "a higher wall casts a fainter shadow";
    node.SetPosition(node.position() + glm::vec3(0.0f, 100.0f, 0.0f));
    shadow.Fit();
    EXPECT_FLOAT_EQ(shadow._sprite->color().a, tuning::kWallShadowLeastStrength) << "never quite gone";
}

}  // namespace
