/*
 * Plays two near-longest drags through the joystick, character and ball together, to check the
 * tuned strength of a throw: one by how far the ball flies, the other by how many bricks it knocks
 * loose.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/scene/Brick.h"
#include "app/scene/Tuning.h"
#include "engine/render/Texture.h"
#include "game/player/CharacterFixture.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/walls/WallCubeCreator.h"

namespace {

using character_test::CharacterScene;

TEST(FullThrow, FullDragCrossesTheArena) {
    CharacterScene s;
    s.joystick->Tap();
    // The length is sqrt(0.884² + 0.884²), about 1.25, which makes DistanceFactor() 1.
    s.joystick->Drag(glm::vec3(0.884f, 0.884f, 0));  // the longest drag, at 45°
    s.joystick->Release();
    float farthest = s.ball().position().x;
    // The ground's top is at y = 0, so the loop ends once the ball is nearly down, or after 150
    // steps of 0.02 s, which is 3 s.
    for (int i = 0; i < 150 && s.ball().position().y > 0.25f; ++i) {
        s.Step();
        farthest = std::max(farthest, s.ball().position().x);
    }
    EXPECT_GT(farthest, tuning::kBotSpot.x);
}

TEST(FullThrow, HardHitKnocksLooseACluster) {
    CharacterScene s;
    engine::Texture picture(12, 12, engine::Color(1, 0, 0, 1));
    auto& creator = s.scene().CreateObject("Wall").AddComponent<WallCubeCreator>();
    creator._brickTemplate = BuildBrick;
    creator._createFromTexture = true;
    creator._scaleFactor = tuning::kBrickScaleFactor;
    creator._objectSize = tuning::kBrickObjectSize;
    creator._texture = &picture;
    creator.CreateWall();
    creator.transform().SetPosition({-1.375f, 3, 0});
    // The tap comes first because it takes the ball, and a release throws only a ball that is
    // held.
    s.joystick->Tap();
    s.joystick->Drag(glm::vec3(0.6f, 1.1f, 0));  // nearly full, up into the wall's middle
    s.joystick->Release();
    s.Run(1.0f);
    EXPECT_GE(s.rig.demolishScoreManager->GetDemolishedBrickCount(), 10);
}

}  // namespace
