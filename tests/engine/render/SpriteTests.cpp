#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using engine::BuildSpriteQuads;
using engine::Sprite;
using engine::SpriteDrawMode;
using engine::SpriteQuad;
using engine::Vector2;

// An arrow 32 x 64 pixels at 32 pixels a unit (1 x 2 units) whose top 16 pixels are its head.
Sprite Arrow() {
    return {std::make_shared<engine::Texture>(32, 64, engine::Color::White()),
            {0, 0, 0, 16},
            {0.5f, 0.0f},
            32.0f};
}

// Drawn height of the quads showing the texture from v upward (the arrow has one column of quads).
float HeightAbove(const std::vector<SpriteQuad>& quads, float v) {
    float height = 0.0f;
    for (const auto& q : quads)
        if (q.uvMin.y >= v - 1e-6f) height += q.max.y - q.min.y;
    return height;
}

TEST(SpriteQuads, SimpleDrawsTheNaturalSizeAroundThePivot) {
    std::vector<SpriteQuad> quads;
    BuildSpriteQuads(Arrow(), SpriteDrawMode::Simple, {5, 5}, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].min, Vector2(-0.5f, 0.0f));
    EXPECT_EQ(quads[0].max, Vector2(0.5f, 2.0f));
}

TEST(SpriteQuads, SlicedStretchKeepsTheHeadAtItsNaturalHeight) {
    struct Case {
        Vector2 size;
        float head;
        float total;
    };
    const Case cases[] = {
        {{1.0f, 2.0f}, 0.5f, 2.0f},     // natural
        {{1.0f, 6.0f}, 0.5f, 6.0f},     // long drag
        {{3.0f, 2.5f}, 0.5f, 2.5f},     // wider: the head's height still holds
        {{1.0f, 0.25f}, 0.25f, 0.25f},  // shorter than the head: the head shrinks to fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        std::vector<SpriteQuad> quads;
        BuildSpriteQuads(Arrow(), SpriteDrawMode::Sliced, c.size, quads);
        EXPECT_NEAR(HeightAbove(quads, 0.75f), c.head, 1e-5f);
        float top = 0.0f, bottom = 1e9f, left = 1e9f, right = -1e9f;
        for (const auto& q : quads) {
            top = std::max(top, q.max.y);
            bottom = std::min(bottom, q.min.y);
            left = std::min(left, q.min.x);
            right = std::max(right, q.max.x);
        }
        EXPECT_NEAR(top - bottom, c.total, 1e-5f);
        EXPECT_NEAR(bottom, 0.0f, 1e-6f) << "the pivot at the tail stays on the origin";
        EXPECT_NEAR(right - left, c.size.x, 1e-5f);
    }
}

TEST(SpriteQuads, SlicedCornersKeepTheirTextureArea) {
    Sprite framed = Arrow();
    framed.border = {8, 8, 8, 8};
    std::vector<SpriteQuad> quads;
    BuildSpriteQuads(framed, SpriteDrawMode::Sliced, {4, 4}, quads);
    ASSERT_EQ(quads.size(), 9u);
    const SpriteQuad& corner = quads.front();  // bottom-left
    EXPECT_EQ(corner.uvMin, Vector2(0, 0));
    EXPECT_EQ(corner.uvMax, Vector2(0.25f, 0.125f));
    EXPECT_NEAR(corner.max.x - corner.min.x, 0.25f, 1e-6f);
    EXPECT_NEAR(corner.max.y - corner.min.y, 0.25f, 1e-6f);
}

}  // namespace
