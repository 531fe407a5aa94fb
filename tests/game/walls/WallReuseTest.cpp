/*
 * Compares a rebuilt wall with one built from nothing, and checks which bricks survive the
 * rebuild. Bricks are compared in two ways: by place and colour, to show that the walls look the
 * same, and by object id, to show which objects were kept. The random shifts come from one
 * generator shared by the scenes, so a test that compares two walls must put that generator back
 * to the same state before each build.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/scene/Brick.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/common/Layers.h"
#include "game/walls/WallCube.h"
#include "game/walls/WallCubeCreator.h"
#include "support/SceneHarness.h"

namespace {

using engine::Color;
using engine::Texture;

// A rebuild re-places the bricks of the last wall that still stand instead of destroying them and building
// new ones; what it builds must be what a fresh build would: the same places, shifts, colours and count.
class WallReuse : public ::testing::Test {
protected:
    WallCubeCreator& NewCreator(testing_support::SceneHarness& harness) {
        auto& creator = harness.scene().CreateObject("Wall").AddComponent<WallCubeCreator>();
        UseGameBricks(creator);
        creator._offsetMin = {-0.02f, -0.02f, -0.05f};  // a random shift per brick, drawn as it is placed
        creator._offsetMax = {0.02f, 0.02f, 0.05f};
        return creator;
    }

    // Equality is exact, floats included. Two walls match only if each brick drew the same random
    // numbers in the same order.
    struct Brick {
        glm::vec3 position;
        Color color;
        bool operator==(const Brick&) const = default;
    };
    // Keeps the order of the children, so comparing two results also compares the order in which
    // the bricks lie in the container.
    static std::vector<Brick> Bricks(const WallCubeCreator& creator) {
        std::vector<Brick> bricks;
        for (const engine::Transform* child : creator._container->transform().children()) {
            const auto* cube = child->gameObject().GetComponent<WallCube>();
            bricks.push_back({child->localPosition(), cube->_renderer->sharedMaterial()->color()});
        }
        return bricks;
    }
    /// The bricks by id: an id is never given twice, where a freed brick's memory may be.
    static std::set<std::pair<uint32_t, uint32_t>> Cubes(const WallCubeCreator& creator) {
        std::set<std::pair<uint32_t, uint32_t>> cubes;
        for (const engine::Transform* child : creator._container->transform().children()) {
            const engine::ObjectId id = child->gameObject().GetComponent<WallCube>()->id();
            cubes.insert({id.index, id.generation});
        }
        return cubes;
    }

    // A full picture of 6 by 5 pixels: 30 bricks.
    Texture first{6, 5, Color(1, 0, 0, 1)};
    // One row and one column larger than the first: 42 pixels, less the clear one at (3, 3), make
    // 41 bricks. The green pixel at (0, 5) shows whether colours are sent anew to the right brick.
    Texture second = [] {
        Texture t(7, 6, Color(0, 0, 1, 1));
        t.SetPixel(3, 3, Color(0, 0, 0, 0));
        t.SetPixel(0, 5, Color(0, 1, 0, 1));
        return t;
    }();
};

TEST_F(WallReuse, ARebuildReplacesTheStandingBricksAndBuildsWhatAFreshBuildWould) {
    // Two separate scenes, so the walls cannot touch each other's bricks or physics.
    testing_support::SceneHarness reused, fresh;
    WallCubeCreator& a = NewCreator(reused);
    WallCubeCreator& b = NewCreator(fresh);

    engine::Random::Seed(5);
    a._texture = &first;
    a.CreateWall();
    const auto firstCubes = Cubes(a);
    // Two bricks knocked loose, still falling when the next wall comes.
    std::vector<engine::Handle<engine::GameObject>> loose;
    // Two of the 30 bricks are collected, which leaves 28 standing for the rebuild to use again.
    for (int i : {4, 11}) {
        auto* cube =
            a._container->transform().GetChild(static_cast<size_t>(i))->gameObject().GetComponent<WallCube>();
        cube->Collect(false);
        loose.emplace_back(&cube->gameObject());
    }
    reused.Step(3);
    // Copied after the steps and just before the rebuild, so the fresh wall starts from the very
    // draw at which the rebuild started.
    const std::mt19937_64 state = engine::Random::Generator();
    a._texture = &second;
    a.CreateWall();

    engine::Random::Generator() = state;  // the fresh wall draws the same shifts
    b._texture = &second;
    b.CreateWall();

    EXPECT_EQ(a.GetTotalBrickCount(), 41);
    EXPECT_EQ(Bricks(a), Bricks(b));
    // Counts the ids found in both walls. Of the 41 bricks, 28 are old ones and the other 13 had
    // to be built.
    size_t kept = 0;
    for (const auto& cube : Cubes(a)) kept += firstCubes.count(cube);
    EXPECT_EQ(kept, 28u) << "every brick that stood";
    // No frame has been stepped since the rebuild, so the loose bricks must be destroyed within
    // CreateWall and not by their own timers.
    for (const auto& brick : loose) EXPECT_FALSE(brick) << "a loose brick goes with the old wall";
    for (const engine::Transform* child : a._container->transform().children())
        EXPECT_EQ(child->gameObject().layer(), Layers::Default);

    // A re-placed brick stands where it is drawn and where physics has it.
    reused.Step();
    // The ray starts 5 units before the brick and is 10 long, so it reaches the brick halfway. It
    // meets the brick's body only if physics moved along with the transform.
    const auto* brick = a._container->transform().GetChild(0)->gameObject().GetComponent<WallCube>();
    const auto hit = reused.scene().System<engine::PhysicsWorld>().Raycast(
        brick->transform().position() - glm::vec3(0, 0, 5), {0, 0, 1}, 10, Layers::DefaultMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody(), brick->_rigidbody);
}

TEST_F(WallReuse, ASmallerWallKeepsTheFirstBricksAndDestroysTheRestAtOnce) {
    testing_support::SceneHarness h;
    WallCubeCreator& creator = NewCreator(h);
    creator._texture = &second;
    creator.CreateWall();
    // Handles in child order, so an index names the same brick before and after the rebuild.
    std::vector<engine::Handle<engine::GameObject>> before;
    for (const engine::Transform* child : creator._container->transform().children())
        before.emplace_back(&child->gameObject());
    creator._texture = &first;
    creator.CreateWall();
    ASSERT_EQ(creator.GetTotalBrickCount(), 30);
    // The wall shrinks from 41 bricks to 30: handles 0 to 29 must still be alive and 30 to 40
    // dead, again without a step in between.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(static_cast<bool>(before[i]), i < 30u) << "brick " << i;
    // The last kept brick is still child 29, so the kept bricks have not changed places in the
    // container.
    EXPECT_EQ(&creator._container->transform().GetChild(29)->gameObject(), before[29].Get());
}

TEST_F(WallReuse, AWallBuiltAnotherWayStartsAfresh) {
    // A plain function pointer is enough because the lambdas below capture nothing.
    struct Change {
        const char* what;
        void (*apply)(WallCubeCreator&);
    };
    for (const Change& change :
         {Change{"another template",
                 [](WallCubeCreator& c) {
                     c._brickTemplate = [](engine::Scene& s) -> engine::GameObject& { return BuildBrick(s); };
                 }},
          Change{"wide bricks", [](WallCubeCreator& c) { c._wideCube = true; }},
          Change{"another scale", [](WallCubeCreator& c) { c._scaleFactor = 0.25f; }},
          Change{"a grid",
                 [](WallCubeCreator& c) {
                     c._createFromTexture = false;
                     c._size = {3, 3};
                 }},
          Change{"a turned wall", [](WallCubeCreator& c) {
                     // Changes the wall's transform and none of the creator's own fields, so the
                     // creator has to notice the rotation as well.
                     c.transform().SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
                 }}}) {
        SCOPED_TRACE(change.what);
        // A new scene for each case, so that one change at a time is put to the test.
        testing_support::SceneHarness h;
        WallCubeCreator& creator = NewCreator(h);
        creator._texture = &first;
        creator.CreateWall();
        const auto built = Cubes(creator);
        change.apply(creator);
        creator.CreateWall();
        // A single shared id would mean that a brick of the old wall was used again.
        for (const auto& cube : Cubes(creator)) EXPECT_EQ(built.count(cube), 0u);
    }
}

}  // namespace
