#pragma once

namespace testing_support {

/// Call in a test process that loads the GL driver. Mesa's driver keeps threads and mappings that
/// crash the leak checker's tracer at exit now and then ("Tracer caught signal 11"), failing a
/// passing test; such a process skips the exit-time leak check. Every other test process keeps it.
void SkipLeakCheckAtExit();

}  // namespace testing_support
