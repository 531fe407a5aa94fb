#include <gtest/gtest.h>

#include "app/scene/Icons.h"
#include "app/scene/ThrowTuning.h"
#include "engine/render/Texture.h"

namespace {

/// The arrow's picture is what ThrowTuning.h says it measures on screen: 0.67 m wide and long with no
/// drag, a 0.42 m shaft, and 1.9 m long at a full drag.
TEST(AimArrow, MeasuresWhatThrowTuningSays) {
    const auto arrow = icons::AimArrow();
    const float metresAPixel = 1.0f / throwtuning::kArrowPixelsPerUnit;
    int shaft = 0;
    for (int x = 0; x < arrow->width(); ++x) shaft += arrow->GetPixel(x, 0).a > 0.5f;
    EXPECT_NEAR(static_cast<float>(arrow->width()) * metresAPixel, 0.67f, 0.005f);
    EXPECT_NEAR(static_cast<float>(shaft) * metresAPixel, 0.42f, 0.005f);
    const float length = static_cast<float>(arrow->height()) * metresAPixel;
    EXPECT_NEAR(length, 0.67f, 0.005f);
    EXPECT_NEAR(length + throwtuning::kJoystickLength, 1.9f, 0.05f);
}

}  // namespace
