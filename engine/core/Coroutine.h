#pragma once

// The coroutine library. libc++ before 15 (the browser build's) has it only as the coroutines TS,
// in std::experimental, with the compiler's -fcoroutines-ts; its names are brought into std so that
// the rest of the code is written once against the standard's.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#else
#include <coroutine>
#endif
