#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

std::string Key(int32_t i) {
    return "entry " + std::to_string(i);
}
int64_t IntFor(int32_t i) {
    return int64_t{i} * 1'000'003 - 77;
}
std::string TextFor(int32_t i) {
    return "value " + std::to_string(i) + " ✓";
}

// A child process that writes entries and reports each one on the pipe once its Set has returned.
// With stopAfter it then waits to be killed; without, it keeps writing until it is.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, int reportFd, int32_t stopAfter) {
    auto store = KeyValueStore::Open(folder);
    if (store == nullptr) _exit(2);
    for (int32_t i = 0; stopAfter < 0 || i < stopAfter; ++i) {
        if (!store->SetInt(Key(i), IntFor(i)) || !store->SetString(Key(i) + " text", TextFor(i)) ||
            !store->SetFloat(Key(i) + " float", static_cast<float>(i) * 0.5f))
            _exit(3);
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
    }
    for (;;) pause();
}

// Starts the writer, kills it with SIGKILL once `killAfter` entries are reported, and returns how many
// entries it reported in all (it may get a few more out before the signal lands).
int32_t WriteThenKill(const std::filesystem::path& folder, int32_t stopAfter, int32_t killAfter) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        RunWriter(folder, fds[1], stopAfter);
    }
    close(fds[1]);
    int32_t reported = 0, index = 0;
    bool killed = false;
    while (read(fds[0], &index, sizeof index) == sizeof index) {
        EXPECT_EQ(index, reported);
        reported = index + 1;
        if (!killed && reported >= killAfter) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own: " << status;
    return reported;
}

void ExpectEntries(const std::filesystem::path& folder, int32_t count) {
    LogCapture log;
    auto store = KeyValueStore::Open(folder);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.At(LogLevel::Warning).empty()) << "the kill damaged the file";
    for (int32_t i = 0; i < count; ++i) {
        ASSERT_EQ(store->GetInt(Key(i), -1), IntFor(i)) << i;
        ASSERT_EQ(store->GetString(Key(i) + " text"), TextFor(i)) << i;
        ASSERT_EQ(store->GetFloat(Key(i) + " float", -1), static_cast<float>(i) * 0.5f) << i;
    }
}

TEST(StoreDurabilityTest, EverySetSurvivesKillNine) {
    TempFolder folder;
    const int32_t count = 300;
    ASSERT_EQ(WriteThenKill(folder.path(), count, count), count);
    ExpectEntries(folder.path(), count);
}

TEST(StoreDurabilityTest, KillInTheMiddleOfWritesLosesNothingReported) {
    for (int trial = 0; trial < 5; ++trial) {
        TempFolder folder;
        const int32_t reported = WriteThenKill(folder.path(), -1, 100 + 37 * trial);
        ASSERT_GE(reported, 100 + 37 * trial);
        ExpectEntries(folder.path(), reported);
    }
}

}  // namespace
}  // namespace engine
