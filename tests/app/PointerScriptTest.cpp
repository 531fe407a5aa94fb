#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/autoplay/PointerScript.h"
#include "engine/input/InputState.h"

namespace {

std::filesystem::path Write(const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("wallop-script-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << text;
    return path;
}

TEST(PointerScriptTest, BadLinesNameTheFileLineAndReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& c : {Case{"0.5 down 1 2\nx down 1 2\n", ":2: bad time"},
                          Case{"0.5 press 1 2\n", ":1: unknown action 'press'"},
                          Case{"0.5 down 1\n", ":1: bad point"},
                          Case{"0.5 down wor 1 2\n", ":1: unknown word 'wor'"},
                          Case{"0.5 down 1 2 3\n", ":1: unexpected '3'"},
                          Case{"1.0 down 1 2\n0.5 up 1 2\n", ":2: time goes backwards"}}) {
        std::string error;
        const PointerScript script = PointerScript::Load(Write(c.text), error);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(script.finished());
    }
}

TEST(PointerScriptTest, EventsFireInTimeWithCommentsSkipped) {
    std::string error;
    PointerScript script = PointerScript::Load(Write("# a tap\n\n0.5 down 10 20 # press\n  0.6 up 10 20\n"), error);
    ASSERT_EQ(error, "");
    engine::InputState state;
    script.Pump(state, 0.4);
    EXPECT_FALSE(state.pointerHeld());
    script.Pump(state, 0.5);
    EXPECT_TRUE(state.pointerWentDown());
    EXPECT_EQ(state.pointerPosition(), glm::vec2(10, 20));
    state.BeginFrame();
    script.Pump(state, 0.7);
    EXPECT_TRUE(state.pointerCameUp());
    EXPECT_TRUE(script.finished());
}

}  // namespace
