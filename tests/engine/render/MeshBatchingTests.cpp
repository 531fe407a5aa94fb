/*
 * Checks how mesh renderers are gathered into instanced batches and when their instance data is
 * written again. Each test builds a small scene, steps it, and reads the last frame's opaque and
 * transparent lists along with the renderer's counters. The wall tests use thousands of bricks to
 * show that own colours keep one draw and that work follows what changed; the others cover shared
 * and own materials, what splits a batch, transparency, mesh swaps and a missing main camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using render_test::RenderTestScene;

// A wall of bricks, each coloured through its own material instance as a level picture colours them.
class WallTest : public ::testing::Test {
protected:
    // Bricks along one side; the wall has 64 * 64 = 4096 of them.
    static constexpr int kSide = 64;

    WallTest() {
        const auto shared = Material::Lit(Color::White());
        for (int i = 0; i < kSide * kSide; ++i) {
            // The remainder is the column and the whole quotient the row: brick 130 stands at x 2,
            // y 2.
            auto& brick =
                s.AddMesh("Brick", {static_cast<float>(i % kSide), static_cast<float>(i / kSide), 5}, shared);
            // material() gives the brick its own instance, so the colour does not reach the others
            // through `shared`.
            brick.material().SetColor({static_cast<float>(i % 7) / 7.0f, 0.5f, 0.5f, 1.0f});
            bricks.push_back(&brick);
        }
        // The first step fills the batch, so the tests count writes from a settled wall.
        s.harness.Step();
    }

    // A running total over all steps, so tests compare it before and after a change.
    uint64_t Written() { return s.renderer().stats().instancesWritten; }

    RenderTestScene s;
    std::vector<MeshRenderer*> bricks;
};

TEST_F(WallTest, AWallOfOwnColouredBricksIsOneInstancedDraw) {
    ASSERT_EQ(s.frame().opaque.size(), 1u);
    EXPECT_EQ(s.frame().opaque[0].count, static_cast<uint32_t>(kSide * kSide));
    EXPECT_EQ(s.renderer().stats().drawCalls, 1);
}

TEST_F(WallTest, AStandingWallWritesNothingAndOneMovedBrickWritesOne) {
    const uint64_t before = Written();
    // The revision tells whether the batch's instance data changed: it must hold while the wall
    // stands still and differ after one brick moves.
    const uint32_t revision = s.frame().opaque[0].instanceRevision;
    s.harness.Step(3);
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(s.frame().opaque[0].instanceRevision, revision) << "a still batch must not be uploaded again";

    bricks[10]->transform().SetPosition({100, 0, 5});
    s.harness.Step();
    EXPECT_EQ(Written(), before + 1);
    EXPECT_NE(s.frame().opaque[0].instanceRevision, revision);
}

TEST_F(WallTest, MovingTheWallsParentRewritesEveryBrick) {
    auto& parent = s.scene().CreateObject("Wall");
    for (MeshRenderer* brick : bricks) brick->transform().SetParent(&parent.transform());
    // Changing parents may itself cause writes, so a step settles them before the count is taken.
    s.harness.Step();
    const uint64_t before = Written();
    parent.transform().SetPosition({0, 1, 0});
    s.harness.Step();
    EXPECT_EQ(Written(), before + bricks.size());
    // Column 3 of the model matrix holds the translation, so the batch must show the brick's world
    // height after its parent moved.
    EXPECT_FLOAT_EQ(s.frame().opaque[0].instances->at(0).model[3].y, bricks[0]->transform().position().y);
}

TEST_F(WallTest, DisabledAndDestroyedBricksLeaveTheBatch) {
    // Three ways out of the batch: a disabled renderer, an inactive object and a destroyed one.
    // That leaves 4093 instances, and enabling the first again makes 4094.
    bricks[0]->SetEnabled(false);
    bricks[1]->gameObject().SetActive(false);
    s.scene().Destroy(&bricks[2]->gameObject());
    s.harness.Step(2);
    EXPECT_EQ(s.frame().opaque[0].count, static_cast<uint32_t>(kSide * kSide - 3));
    bricks[0]->SetEnabled(true);
    s.harness.Step();
    EXPECT_EQ(s.frame().opaque[0].count, static_cast<uint32_t>(kSide * kSide - 2));
}

TEST(MeshBatching, SharedMaterialChangesEveryUserAndAnInstanceOnlyItsOwner) {
    RenderTestScene s;
    const auto shared = Material::Lit(Color::Red());
    auto& a = s.AddMesh("a", {0, 0, 0}, shared);
    auto& b = s.AddMesh("b", {1, 0, 0}, shared);
    s.harness.Step();

    // The change is made on the material alone; both renderers must pick it up without being
    // touched.
    shared->SetColor(Color::Green());
    s.harness.Step();
    for (const auto& instance : *s.frame().opaque.at(0).instances)
        EXPECT_EQ(Color(instance.color), Color::Green());

    b.material().SetColor(Color::Blue());
    EXPECT_TRUE(b.hasOwnMaterial());
    EXPECT_FALSE(a.hasOwnMaterial());
    EXPECT_EQ(a.sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), Color::Green()) << "the instance is a copy";
    s.harness.Step();
    std::vector<Color> colours;
    for (const auto& instance : *s.frame().opaque.at(0).instances) colours.emplace_back(instance.color);
    // Both colours sit in the same batch, in the order the meshes were added: an own instance does
    // not split the draw.
    EXPECT_EQ(colours, (std::vector<Color>{Color::Green(), Color::Blue()}));

    // Going back to the shared material drops the own instance and its blue.
    b.SetSharedMaterial(shared);
    EXPECT_FALSE(b.hasOwnMaterial());
    s.harness.Step();
    EXPECT_EQ(Color(s.frame().opaque.at(0).instances->at(1).color), Color::Green());
}

TEST(MeshBatching, BatchesSplitByMeshTextureAndShading) {
    RenderTestScene s;
    s.AddMesh("cube", {0, 0, 0});
    s.AddMesh("cube 2", {1, 0, 0});
    s.AddMesh("sphere", {2, 0, 0}, nullptr, engine::Primitives::Sphere());
    s.AddMesh("unlit cube", {3, 0, 0}, Material::Unlit(Color::White()));
    auto textured = Material::Lit(Color::White());
    textured->SetTexture(engine::Texture::White());
    s.AddMesh("textured cube", {4, 0, 0}, textured);
    s.harness.Step();
    // Five objects give four batches: the two plain cubes share one, while the sphere, the unlit
    // cube and the textured cube each need their own.
    EXPECT_EQ(s.frame().opaque.size(), 4u);
}

TEST(MeshBatching, ATransparentMaterialIsSortedOnlyWhileItLetsLightThrough) {
    RenderTestScene s;
    auto& brick = s.AddMesh("brick", {0, 0, 0}, Material::Transparent(Color::Blue()));
    s.harness.Step();
    EXPECT_EQ(s.frame().opaque.size(), 1u) << "full alpha draws with the opaque batches";
    EXPECT_TRUE(s.frame().transparent.empty());

    // An alpha below 1 moves the brick to the sorted list, and an alpha of 1 brings it back, with
    // the same material instance throughout.
    brick.material().SetColor({0, 0, 1, 0.5f});
    s.harness.Step();
    EXPECT_TRUE(s.frame().opaque.empty());
    ASSERT_EQ(s.frame().transparent.size(), 1u);
    EXPECT_TRUE(s.frame().transparent[0].isMesh);

    brick.material().SetColor({0, 0, 1, 1});
    s.harness.Step();
    EXPECT_EQ(s.frame().opaque.size(), 1u);
    EXPECT_TRUE(s.frame().transparent.empty());
}

TEST(MeshBatching, SwappingTheMeshMovesTheRendererToItsNewBatch) {
    RenderTestScene s;
    auto& r = s.AddMesh("shape", {0, 0, 0});
    s.harness.Step();
    r.SetMesh(engine::Primitives::Sphere());
    s.harness.Step();
    ASSERT_EQ(s.frame().opaque.size(), 1u);
    // Sphere() returns the same mesh on each call, which is what lets pointers be compared here.
    EXPECT_EQ(s.frame().opaque[0].mesh, engine::Primitives::Sphere().get());
    // A renderer without a mesh stays in the scene but leaves no batch behind.
    r.SetMesh(nullptr);
    s.harness.Step();
    EXPECT_TRUE(s.frame().opaque.empty());
}

TEST(MeshBatching, WithoutAMainCameraNothingOfTheSceneIsDrawn) {
    RenderTestScene s;
    s.AddMesh("cube", {0, 0, 0});
    // The camera itself stays in place; losing its tag is enough for the renderer not to find a
    // main camera.
    s.camera->gameObject().SetTag("Untagged");
    s.harness.Step();
    EXPECT_FALSE(s.frame().hasCamera);
    EXPECT_EQ(s.renderer().stats().drawCalls, 0);
}

}  // namespace
