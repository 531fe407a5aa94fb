#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Function.h"

namespace {

using engine::Function;

// A capture far past any small buffer: a copy is a copy of it, with its own state, and the last owner gone
// lets go of what it held.
TEST(Function, CopiesCopyALargeCaptureAndTheLastOwnerReleasesIt) {
    auto held = std::make_shared<int>(0);
    std::array<int, 16> padding{};
    Function<int(int)> count = [held, padding, calls = 0](int add) mutable {
        return (calls += add) + padding[0];
    };
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_EQ(count(2), 2);
    Function<int(int)> copy = count;
    EXPECT_EQ(held.use_count(), 3);
    EXPECT_EQ(copy(1), 3) << "the copy starts from the state at the copy";
    EXPECT_EQ(count(1), 3) << "and the original goes on from its own";

    Function<int(int)> moved = std::move(count);
    EXPECT_FALSE(count) << "a moved-from function is empty";  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved(0), 3);
    EXPECT_EQ(held.use_count(), 3);
    copy = nullptr;
    EXPECT_EQ(held.use_count(), 2);
    moved = [](int) { return 7; };
    EXPECT_EQ(held.use_count(), 1) << "replacing the callable releases the old one";
    EXPECT_EQ(moved(0), 7);
}

// Callers test `if (callback)` before calling: whatever held nothing makes an empty function, which throws
// when called as std::function does.
TEST(Function, WhatHoldsNothingMakesItEmpty) {
    Function<void()> fromEmpty = std::function<void()>();
    Function<void()> fromNull = static_cast<void (*)()>(nullptr);
    Function<void()> none;
    for (const Function<void()>* f : {&fromEmpty, &fromNull, &none}) {
        EXPECT_FALSE(*f);
        EXPECT_TRUE(*f == nullptr);
        EXPECT_THROW((*f)(), std::bad_function_call);
    }
    int calls = 0;
    Function<void()> wrapped = std::function<void()>([&calls] { ++calls; });
    ASSERT_TRUE(wrapped);
    wrapped();
    EXPECT_EQ(calls, 1);
}

}  // namespace
