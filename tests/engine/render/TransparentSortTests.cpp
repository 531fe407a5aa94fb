/*
 * Builds small scenes of see-through cubes, sprites and labels, steps them once or more and reads
 * the order of the transparent draws from the finished frame. Cubes carry their identity in the
 * red channel, so an expected order is written as a list of reds. The scene must be stepped after
 * each change, because the frame is only read here, not rebuilt.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;
using engine::Material;
using render_test::RenderTestScene;

// Each transparent cube is told apart by its red channel.
std::vector<float> DrawnReds(const engine::FramePacket& frame) {
    std::vector<float> reds;
    for (const auto& draw : frame.transparent) {
        // Sprites and text have no mesh instances to read, so they are left out of the list.
        if (!draw.isMesh) continue;
        // A draw covers a run of the instance array: first 4 with count 2 would read entries 4 and
        // 5.
        for (uint32_t i = 0; i < draw.mesh.count; ++i)
            reds.push_back(draw.mesh.instances->at(draw.mesh.first + i).color.x);
    }
    return reds;
}

TEST(TransparentSort, FarthestFirstWithinAnOrderAndHigherOrdersOnTop) {
    RenderTestScene s;
    s.AddMesh("near", {0, 0, -5}, Material::Transparent({0.1f, 0, 0, 0.5f}));
    s.AddMesh("far", {0, 0, 20}, Material::Transparent({0.2f, 0, 0, 0.5f}));
    auto& overlay =
        s.AddMesh("overlay, far but ordered on top", {0, 0, 40}, Material::Transparent({0.3f, 0, 0, 0.5f}));
    overlay.SetSortingOrder(1);
    s.AddMesh("middle", {0, 0, 5}, Material::Transparent({0.4f, 0, 0, 0.5f}));
    s.harness.Step();
    // By z the cubes go 20, 5, -5. The overlay at 40 is the farthest, yet comes last because its
    // order is 1.
    EXPECT_EQ(DrawnReds(s.frame()), (std::vector<float>{0.2f, 0.4f, 0.1f, 0.3f}));

    // Depth is measured along the view: sideways offsets do not reorder things on one plane.
    s.camera->transform().SetPosition({0, 0, 50});
    // From z 50, turned half round, the depths become 55 for near, 45 for middle and 30 for far,
    // so those three reverse.
    s.camera->transform().SetRotation(engine::Rotation::Euler(0, 180, 0));
    s.harness.Step();
    EXPECT_EQ(DrawnReds(s.frame()), (std::vector<float>{0.1f, 0.4f, 0.2f, 0.3f}));
}

TEST(TransparentSort, NeighboursOfOneMeshShareADrawAndSpritesSplitIt) {
    RenderTestScene s;
    const auto glass = Material::Transparent({1, 1, 1, 0.5f});
    s.AddMesh("a", {0, 0, 3}, glass);
    s.AddMesh("b", {0, 0, 2}, glass);
    auto& sprite = s.scene().CreateObject("sprite");
    sprite.transform().SetPosition({0, 0, 1});
    sprite.AddComponent<engine::SpriteRenderer>(engine::Sprite{engine::Texture::White()});
    s.AddMesh("c", {0, 0, 0}, glass);
    s.harness.Step();
    const auto& draws = s.frame().transparent;
    // The sprite at z 1 sorts between b at 2 and c at 0, so c cannot join the draw of a and b
    // without breaking the order.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_TRUE(draws[0].isMesh);
    EXPECT_EQ(draws[0].mesh.count, 2u);
    EXPECT_FALSE(draws[1].isMesh);
    EXPECT_EQ(draws[2].mesh.count, 1u);
    EXPECT_EQ(s.renderer().stats().drawCalls, 3);
}

TEST(TransparentSort, HiddenSpritesAndEmptyLabelsDrawNothing) {
    RenderTestScene s;
    auto& object = s.scene().CreateObject("arrow");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>(engine::Sprite{engine::Texture::White()});
    object.AddComponent<engine::TextLabel>();
    // The label was given no text, so with the sprite off neither component has anything to draw.
    sprite.SetEnabled(false);
    s.harness.Step();
    EXPECT_TRUE(s.frame().transparent.empty());
    sprite.SetEnabled(true);
    s.harness.Step();
    EXPECT_EQ(s.frame().transparent.size(), 1u);
}

}  // namespace
