/*
 * Follows a single game brick through its life: built, collected, faded, shrunk and destroyed, and
 * also checks its colliders and the colour it takes from a picture. The fixture builds the brick
 * and steps it once; Collect then notes the game time, and RunTo steps the scene to a moment
 * counted from there. The timed tests look just before and just after each change, so a wrong
 * duration fails on one side or the other.
 */
#include <gtest/gtest.h>

#include "app/scene/Brick.h"
#include "app/scene/Tuning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/common/Layers.h"
#include "game/walls/WallCube.h"
#include "game/walls/WallCubeCreator.h"
#include "support/SceneHarness.h"

namespace {

/// The game's own brick standing in an empty scene, its clock at half speed so that anything
/// timed on real seconds instead of game seconds shows.
class Brick : public ::testing::Test {
protected:
    void SetUp() override {
        h.scene().time().SetTimeScale(0.5f);
        NewBrick();
    }
    // Points the fixture at a new brick and leaves an earlier one in the scene, so a test can
    // collect one brick per case.
    void NewBrick() {
        brick = h.scene().Instantiate(BuildBrick).GetComponent<WallCube>();
        h.Step();
    }
    /// Steps until this much game time has passed since the brick was collected.
    void RunTo(double seconds) {
        while (h.scene().time().timeAsDouble() < collectedAt + seconds - 1e-9) h.Step();
    }
    void Collect(bool isEnemyBall) {
        brick->Collect(isEnemyBall);
        // The zero point for RunTo. Its targets count from here and not from the last call, so
        // they must rise within a test.
        collectedAt = h.scene().time().timeAsDouble();
    }
    engine::Color Colour() const { return brick->_renderer->material().color(); }
    float ViewScale() const { return brick->_view->transform().localScale().x; }

    // At half speed a step of 1/60 s moves game time by 1/120 s, about 0.008 s. RunTo overshoots
    // by less than that, which keeps margins of 0.01 s and 0.02 s meaningful.
    testing_support::SceneHarness h{1.0f / 60.0f};
    WallCube* brick = nullptr;
    double collectedAt = 0.0;
};

TEST_F(Brick, ACollectedBrickTakesItsCollectorsColourAndFadesToItOverThreeGameSeconds) {
    for (const bool enemy : {false, true}) {
        SCOPED_TRACE(enemy ? "the bot's ball" : "the player's ball");
        NewBrick();
        const engine::Color target = enemy ? tuning::kBotBrickColor : tuning::kPlayerBrickColor;
        Collect(enemy);
        // Read before a frame is stepped, so the new colour must be set by Collect itself and not
        // by the first step of the fade.
        EXPECT_EQ(Colour(), engine::Color(target.r, target.g, target.b, 1.0f)) << "opaque at once";
        EXPECT_EQ(brick->_renderer->material().blendMode(), engine::BlendMode::Transparent);
        RunTo(1.5);
        // Strictly between the two ends, which pins down that the fade is under way without fixing
        // the shape of its curve.
        EXPECT_LT(Colour().a, 1.0f);
        EXPECT_GT(Colour().a, target.a);
        RunTo(2.9);
        EXPECT_GT(Colour().a, target.a) << "still fading just before three game seconds";
        RunTo(3.01);
        EXPECT_FLOAT_EQ(Colour().a, target.a);
    }
}

TEST_F(Brick, ACollectedBrickFallsOffTheBlastLayerShrinksAfterFiveSecondsAndGoesAtFivePointEight) {
    // The brick pointer dangles once the object is destroyed, so the last checks go through this
    // handle alone.
    engine::Handle<engine::GameObject> alive(&brick->gameObject());
    const float standing = ViewScale();
    EXPECT_EQ(brick->gameObject().layer(), Layers::Default);
    Collect(false);
    EXPECT_EQ(brick->gameObject().layer(), Layers::WallCube);
    EXPECT_FALSE(brick->_rigidbody->isKinematic()) << "it falls";
    RunTo(4.98);
    EXPECT_FLOAT_EQ(ViewScale(), standing) << "full size for five game seconds";
    // Partway through the shrink: smaller than it stood, but not yet at its final scale, which it
    // must have reached by 5.61.
    RunTo(5.3);
    EXPECT_LT(ViewScale(), standing);
    EXPECT_GT(ViewScale(), brick->_shrunkScale);
    RunTo(5.61);
    EXPECT_FLOAT_EQ(ViewScale(), brick->_shrunkScale);
    RunTo(5.78);
    EXPECT_TRUE(alive);
    RunTo(5.82);
    EXPECT_FALSE(alive) << "gone after 5.8 game seconds";
}

TEST_F(Brick, TheWideFlagSwapsTheSphereForTheBoxAndNothingElse) {
    EXPECT_TRUE(brick->_sphereCollider->enabled());
    EXPECT_FALSE(brick->_boxCollider->enabled());
    brick->SetIsWideCube(false);  // leaves the colliders as built
    EXPECT_TRUE(brick->_sphereCollider->enabled());
    EXPECT_FALSE(brick->_boxCollider->enabled());
    brick->SetIsWideCube(true);
    EXPECT_FALSE(brick->_sphereCollider->enabled());
    EXPECT_TRUE(brick->_boxCollider->enabled());
}

// A pixel just over half alpha makes a brick, and the brick keeps the pixel's colour and alpha.
TEST_F(Brick, APicturesPixelGivesItsBrickItsColourAndAlpha) {
    // The left pixel has zero alpha and makes no brick, so the one brick counted below must come
    // from pixel (1, 0).
    engine::Texture picture(2, 1, engine::Color(0, 0, 0, 0));
    const engine::Color pixel{0.8f, 0.4f, 0.2f, 128.0f / 255.0f};
    picture.SetPixel(1, 0, pixel);
    engine::GameObject& wall = h.scene().CreateObject("Wall");
    auto& creator = wall.AddComponent<WallCubeCreator>();
    UseGameBricks(creator);
    creator._texture = &picture;
    creator.CreateWall();
    ASSERT_EQ(creator.GetTotalBrickCount(), 1);
    const auto* built = creator._container->transform().GetChild(0)->gameObject().GetComponent<WallCube>();
    const engine::Color colour = built->_renderer->material().color();
    // Each colour channel may be off by one 8-bit level. The alpha is already a whole number of
    // levels, 128 of 255, so it is compared more tightly.
    EXPECT_NEAR(colour.r, pixel.r, 1.0f / 255);
    EXPECT_NEAR(colour.g, pixel.g, 1.0f / 255);
    EXPECT_NEAR(colour.b, pixel.b, 1.0f / 255);
    EXPECT_FLOAT_EQ(colour.a, pixel.a);
}

}  // namespace
