#include "support/LeakCheck.h"

namespace {
bool g_skipLeakCheck = false;
}  // namespace

void testing_support::SkipLeakCheckAtExit() {
    g_skipLeakCheck = true;
}

// The leak checker's documented hook, read when it is about to run; unused without the sanitizers.
extern "C" int __lsan_is_turned_off() {
    return g_skipLeakCheck ? 1 : 0;
}
