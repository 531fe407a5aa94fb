/*
 * Plays pulses with haptics switched on, off and on again, and checks that the count rises only
 * while they are on and that nothing is logged.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "support/SceneHarness.h"

namespace {

using engine::HapticKind;
using engine::Haptics;

TEST(Haptics, PulsesCountOnlyWhileSwitchedOn) {
    testing_support::LogCapture log;  // no device here: the lookup must stay quiet
    Haptics::SetEnabled(true);
    // The count is shared by the whole process and may not start at zero, so the test compares
    // differences from here.
    const uint64_t start = Haptics::PlayedCount();
    for (HapticKind kind :
         {HapticKind::SoftImpact, HapticKind::Selection, HapticKind::Heavy, HapticKind::Failure})
        Haptics::Play(kind);
    EXPECT_EQ(Haptics::PlayedCount() - start, 4u);

    Haptics::SetEnabled(false);
    Haptics::Play(HapticKind::SoftImpact);
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_EQ(Haptics::PlayedCount() - start, 4u);

    Haptics::SetEnabled(true);
    Haptics::Play(HapticKind::SoftImpact);
    EXPECT_EQ(Haptics::PlayedCount() - start, 5u);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
