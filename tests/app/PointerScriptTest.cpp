/*
 * Feeds pointer scripts to PointerScript from temporary files, device and folder paths, or
 * strings, and checks both the error text and whether any events are left to play. A refused
 * script must always come back finished, so nothing of it plays. Accepted ones are pumped with
 * rising times into an InputState, or just checked for pending events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/autoplay/PointerScript.h"
#include "engine/input/InputState.h"

namespace {

// The name depends only on the process id, so test processes running side by side keep apart, but
// each call overwrites the last one's file. Load the returned path before calling this again.
std::filesystem::path Write(const std::string& text) {
    const auto path =
        std::filesystem::temp_directory_path() / ("wallop-script-" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(path) << text;
    return path;
}

TEST(PointerScriptTest, BadLinesNameTheFileLineAndReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& c :
         {Case{"0.5 down 1 2\nx down 1 2\n", ":2: bad time"},
          Case{"0.5 press 1 2\n", ":1: unknown action 'press'"}, Case{"0.5 down 1\n", ":1: bad point"},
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
    PointerScript script =
        PointerScript::Load(Write("# a tap\n\n0.5 down 10 20 # press\n  0.6 up 10 20\n"), error);
    ASSERT_EQ(error, "");
    engine::InputState state;
    script.Pump(state, 0.4);
    EXPECT_FALSE(state.pointerHeld());
    // An event is due once the time reaches its own, so 0.5 fires the press but not the 0.6
    // release.
    script.Pump(state, 0.5);
    EXPECT_TRUE(state.pointerWentDown());
    EXPECT_EQ(state.pointerPosition(), glm::vec2(10, 20));
    state.BeginFrame();
    script.Pump(state, 0.7);
    EXPECT_TRUE(state.pointerCameUp());
    EXPECT_TRUE(script.finished());
}

/// A script of exactly `bytes` bytes: one tap, then a comment to fill it.
std::string ScriptOfSize(size_t bytes) {
    const std::string tap = "0.5 down 1 2\n0.6 up 1 2\n#";
    // The tap with its '#' takes 25 bytes and the newline one, so 1000 bytes need 974 fillers.
    // Below 26 the unsigned subtraction wraps round.
    return tap + std::string(bytes - tap.size() - 1, 'x') + "\n";
}

// Without a bound, /dev/zero is read for gigabytes and then plays as an empty script.
TEST(PointerScriptTest, ScriptsLargerThanAMebibyteAreRefused) {
    struct Case {
        size_t bytes;  // 0: /dev/zero
        bool loads;
    };
    // The limit itself still loads; one byte more does not.
    for (const Case& c :
         {Case{PointerScript::kMaxBytes, true}, Case{PointerScript::kMaxBytes + 1, false}, Case{0, false}}) {
        const std::filesystem::path path = c.bytes ? Write(ScriptOfSize(c.bytes)) : "/dev/zero";
        SCOPED_TRACE(path.string() + " " + std::to_string(c.bytes));
        std::string error;
        PointerScript script = PointerScript::Load(path, error);
        EXPECT_EQ(script.finished(), !c.loads);
        EXPECT_EQ(error,
                  c.loads ? "" : path.string() + ": larger than 1 MiB, the most a pointer script may hold");
    }
}

TEST(PointerScriptTest, FilesThatCannotBeReadNameTheFileAndWhatFailed) {
    struct Case {
        std::filesystem::path path;
        const char* what;
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // On Linux a folder can be opened and fails only when read, so the two cases reach different
    // messages.
    for (const Case& c :
         {Case{folder, ": cannot be read (Is a directory)"},
          Case{folder / "wallop-no-such-script.txt", ": cannot be opened (No such file or directory)"}}) {
        std::string error;
        const PointerScript script = PointerScript::Load(c.path, error);
        EXPECT_EQ(error, c.path.string() + c.what);
        EXPECT_TRUE(script.finished());
    }
}

TEST(PointerScriptTest, TextReadsAsTheFileWould) {
    std::string error;
    const PointerScript good = PointerScript::Parse("0.5 down 1 2\n0.6 up 1 2", "typed", error);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(good.finished());
    const PointerScript bad = PointerScript::Parse("0.5 down 1 2\n0.4 up 1 2", "typed", error);
    // Searching backwards from position 0 can match only at the start, so the given name must lead
    // the message.
    EXPECT_EQ(error.rfind("typed:2: time goes backwards", 0), 0u) << error;
    EXPECT_TRUE(bad.finished());
}

}  // namespace
