/*
 * Smoke test: one object is created and one frame stepped.
 */
#include <gtest/gtest.h>

#include "support/SceneHarness.h"

TEST(ObjectModel, Builds) {
    testing_support::SceneHarness h;
    h.scene().CreateObject("a");
    h.Step();
}
