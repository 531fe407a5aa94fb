/*
 * Checks that a frame examines only mesh renderers with something new to show, and that the still
 * ones are nevertheless drawn correctly. The fixture builds a wall of bricks sharing one material
 * and steps once, so the work of the first frame is over before a test begins. Tests then change a
 * transform, material or object, step again, and compare the count of renderers looked at with the
 * instances in the frame. Extra steps before a change let earlier work settle, so that the count
 * belongs to that change alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector3;
using render_test::RenderTestScene;

// A frame looks only at the renderers told of a change (their transform or material) and at those drawn at a
// body's in-between pose; a still one is not looked at, yet is drawn as it is now whenever something changed.
class StillWall : public ::testing::Test {
protected:
    static constexpr int kSide = 8;

    StillWall() {
        // Column is i % 8 and row is i / 8, so brick 9 stands at {1, 1, 5}. The positions must
        // differ, because Drawn tells bricks apart by their matrices.
        for (int i = 0; i < kSide * kSide; ++i) {
            auto& brick =
                s.AddMesh("Brick", {static_cast<float>(i % kSide), static_cast<float>(i / kSide), 5}, shared);
            bricks.push_back(&brick);
        }
        s.harness.Step();
    }

    size_t LookedAt() { return s.renderer().stats().meshRenderersLookedAt; }
    // Searches the opaque draws for an instance whose matrix equals the renderer's current one, so
    // finding it also proves that it is drawn in the right place. Transparent draws are not
    // searched. When nothing matches, the test fails and a static blank instance keeps the
    // returned reference valid.
    const engine::InstanceData& Drawn(const MeshRenderer& r) {
        for (const engine::MeshDraw& draw : s.frame().opaque)
            for (uint32_t i = 0; i < draw.count; ++i)
                if (const auto& instance = draw.instances->at(draw.first + i);
                    instance.model == r.transform().localToWorldMatrix())
                    return instance;
        ADD_FAILURE() << "not drawn where its transform is";
        static const engine::InstanceData none;
        return none;
    }

    RenderTestScene s;
    std::shared_ptr<Material> shared = Material::Lit(Color::White());
    std::vector<MeshRenderer*> bricks;
};

TEST_F(StillWall, IsNotLookedAtAfterItsFirstFrameAndAMovedBrickOnlyOnce) {
    EXPECT_EQ(s.renderer().stats().meshRenderers, bricks.size());
    s.harness.Step();
    EXPECT_EQ(LookedAt(), 0u);
    bricks[9]->transform().SetPosition({20, 20, 5});
    s.harness.Step();
    EXPECT_EQ(LookedAt(), 1u);
    // The result is not needed: the call itself fails the test if the brick is not drawn at its
    // new place.
    Drawn(*bricks[9]);
    s.harness.Step();
    EXPECT_EQ(LookedAt(), 0u);
}

TEST_F(StillWall, ABrickRecolouredWhileStillIsDrawnInItsNewColour) {
    s.harness.Step(2);
    bricks[3]->material().SetColor(Color::Red());  // its own copy, made now
    s.harness.Step();
    EXPECT_EQ(Color(Drawn(*bricks[3]).color), Color::Red());
    s.harness.Step(2);
    bricks[3]->material().SetColor(Color::Green());  // the copy it has
    s.harness.Step();
    // Changing the copy in place must still reach its renderer, and only that one.
    EXPECT_EQ(LookedAt(), 1u);
    EXPECT_EQ(Color(Drawn(*bricks[3]).color), Color::Green());
    // The neighbour still uses the shared material, which the change to the copy must leave alone.
    EXPECT_EQ(Color(Drawn(*bricks[4]).color), Color::White());
}

TEST_F(StillWall, ASharedMaterialsChangeReachesEveryStillUser) {
    s.harness.Step(2);
    shared->SetColor(Color::Blue());
    s.harness.Step();
    EXPECT_EQ(LookedAt(), bricks.size());
    for (const MeshRenderer* brick : bricks) EXPECT_EQ(Color(Drawn(*brick).color), Color::Blue());
}

TEST_F(StillWall, AStillBrickGivenAnotherKindOfMaterialMovesToItsDraw) {
    s.harness.Step(2);
    bricks[0]->SetSharedMaterial(Material::Unlit(Color::Red()));
    bricks[1]->SetSharedMaterial(Material::Transparent({0, 0, 1, 0.5f}));
    s.harness.Step();
    // The 62 bricks left on the shared material form one draw and the unlit brick a second. The
    // translucent brick goes to the other list.
    ASSERT_EQ(s.frame().opaque.size(), 2u);
    EXPECT_EQ(s.frame().opaque[1].count, 1u);
    EXPECT_EQ(s.frame().opaque[1].shading, engine::Shading::Unlit);
    EXPECT_EQ(s.frame().transparent.size(), 1u);
    // The old material no longer reaches them.
    s.harness.Step();
    shared->SetColor(Color::Green());
    s.harness.Step();
    EXPECT_EQ(LookedAt(), bricks.size() - 2);
}

TEST_F(StillWall, ARemovedBrickIsNoLongerToldOfItsMaterial) {
    s.harness.Step(2);
    // From here on bricks[5] points to a destroyed component and must not be used.
    s.scene().DestroyImmediate(&bricks[5]->gameObject());
    bricks[6]->SetEnabled(false);
    shared->SetColor(Color::Red());  // must reach neither
    s.harness.Step();
    EXPECT_EQ(LookedAt(), bricks.size() - 2);
    EXPECT_EQ(s.frame().opaque.at(0).count, bricks.size() - 2);
}

TEST(StillRenderer, ABodyThatComesToRestIsDrawnWhereItRestsAndThenNotLookedAt) {
    RenderTestScene s;
    s.harness.SetStep(1.0f / 60.0f);  // frames fall between physics steps: drawn poses are in between
    auto& floor = s.scene().CreateObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    // The floor's top is at y = 0, so the ball, with radius 0.5 and its centre at y = 1, has half
    // a unit to fall.
    floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    auto& ball = s.scene().CreateObject("ball");
    ball.transform().SetPosition({0, 1, 0});
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    // The renderer sits on a child without a body of its own, so it has to follow the in-between
    // pose of its parent.
    auto& view = s.scene().CreateObject("view", &ball.transform());
    view.AddComponent<MeshRenderer>(engine::Primitives::Sphere());
    bool lookedAtWhileFalling = true;
    // Ten frames last a sixth of a second. Under earth gravity the ball falls only about 0.14 in
    // that time, so it is still in the air.
    for (int frame = 0; frame < 10; ++frame) {
        s.harness.Step();
        lookedAtWhileFalling = lookedAtWhileFalling && s.renderer().stats().meshRenderersLookedAt == 1;
    }
    EXPECT_TRUE(lookedAtWhileFalling);
    s.harness.Run(4.0f);  // lands, and falls asleep after two seconds at rest
    ASSERT_TRUE(ball.GetComponent<engine::Rigidbody>()->IsSleeping());
    EXPECT_EQ(s.renderer().stats().meshRenderersLookedAt, 0u);
    // The last drawn matrix must be the resting one, not an in-between pose left over from the
    // final moving frame.
    EXPECT_EQ(s.frame().opaque.at(0).instances->at(0).model, view.transform().localToWorldMatrix());
}

}  // namespace
