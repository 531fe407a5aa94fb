/*
 * Checks where a wall creator puts its bricks, with bare scene objects standing in for the game's
 * bricks. Each test sets the creator's fields, calls CreateWall and reads back the brick count and
 * the container's children. The order of the children matters as much as their places, because
 * positions are compared by index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture.h"
#include "game/walls/WallCube.h"
#include "game/walls/WallCubeCreator.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::Scene;

/// A brick that records what the builder sent it, without physics or drawing.
struct RecordingCube : WallCube {
    void Awake() override {}
};

struct Sent {
    std::vector<engine::Color> colors;
    std::vector<bool> wide;
};

class WallBuilder : public ::testing::Test {
protected:
    WallCubeCreator& Creator() {
        GameObject& wall = h.scene().CreateObject("Wall");
        wall.transform().SetPosition({10, 0, 0});
        auto& creator = wall.AddComponent<WallCubeCreator>();
        creator._brickTemplate = [](Scene& s) -> GameObject& { return s.CreateObject("Brick"); };
        return creator;
    }
    // Local positions, so the wall's own place at x = 10 does not enter the expected numbers.
    static std::vector<glm::vec3> Positions(const WallCubeCreator& creator) {
        std::vector<glm::vec3> positions;
        for (auto* brick : creator._container->transform().children())
            positions.push_back(brick->localPosition());
        return positions;
    }
    testing_support::SceneHarness h;
};

TEST_F(WallBuilder, PictureBuildsOneBrickPerOpaquePixelColumnsFirst) {
    // Twelve pixels less one gap leave 11 bricks. A column holds three rows, so brick 3 starts the
    // second column. At half a unit a cell, pixel (3, 2) comes last at (1.5, 1.0), and the gap
    // would have been at (1.0, 0.5).
    engine::Texture picture(4, 3, engine::Color(1, 0, 0, 1));
    // Pictures hold 8 bits a channel: 127/255 is the last alpha at or below one half, a gap.
    picture.SetPixel(2, 1, {0, 1, 0, 127.0f / 255.0f});
    auto& creator = Creator();
    creator._createFromTexture = true;
    creator._texture = &picture;
    creator.CreateWall();
    EXPECT_EQ(creator.GetTotalBrickCount(), 11);
    const std::vector<glm::vec3> positions = Positions(creator);
    ASSERT_EQ(positions.size(), 11u);
    EXPECT_EQ(positions[0], glm::vec3(0, 0, 0));
    EXPECT_EQ(positions[1], glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(positions[3], glm::vec3(0.5f, 0, 0));
    EXPECT_EQ(positions.back(), glm::vec3(1.5f, 1.0f, 0));
    EXPECT_EQ(std::count(positions.begin(), positions.end(), glm::vec3(1.0f, 0.5f, 0)), 0);
}

TEST_F(WallBuilder, WideGridLiesInARunningBond) {
    auto& creator = Creator();
    // A wide brick covers two cells, so six columns give three bricks a row, and two rows give
    // six.
    creator._size = {6, 2};
    creator._wideCube = true;
    creator.CreateWall();
    EXPECT_EQ(creator.GetTotalBrickCount(), 6);
    const std::vector<glm::vec3> p = Positions(creator);
    // Columns outer, rows inner: row 0 shifted by half a wide brick.
    const std::vector<glm::vec3> expected{{0.5f, 0, 0}, {0, 0.5f, 0}, {1.5f, 0, 0},
                                          {1, 0.5f, 0}, {2.5f, 0, 0}, {2, 0.5f, 0}};
    EXPECT_EQ(p, expected);
    EXPECT_EQ(creator._container->transform().GetChild(0)->localScale(), glm::vec3(2, 1, 1));
}

TEST_F(WallBuilder, RebuildingReplacesTheWallAtOnce) {
    engine::Texture picture(2, 2, engine::Color(1, 1, 1, 1));
    auto& creator = Creator();
    creator._createFromTexture = true;
    creator._texture = &picture;
    creator.CreateWall();
    // Taken before the rebuild, since a raw pointer cannot tell whether its object still lives. No
    // frame is stepped afterwards, so the old container has to go within CreateWall itself.
    engine::Handle<GameObject> first(creator._container);
    creator.CreateWall();
    EXPECT_FALSE(first);
    EXPECT_EQ(creator.GetTotalBrickCount(), 4);
    EXPECT_EQ(creator.transform().childCount(), 1u);
}

}  // namespace
