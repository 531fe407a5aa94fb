#include "engine/platform/PageState.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace page {
std::function<std::string()>& describer() {
    static std::function<std::string()> describe;
    return describe;
}
}  // namespace page

void PublishPageState(std::function<std::string()> describe) {
    page::describer() = std::move(describe);
}

int ReportRunEnded(int exitCode) {
#ifdef __EMSCRIPTEN__
    // The body is JavaScript, which the C++ formatter would break.
    // clang-format off
    EM_ASM({ if (Module.onRunEnded) Module.onRunEnded($0); }, exitCode);
    // clang-format on
#endif
    return exitCode;
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
/// The page's question: valid until the next call; "null" while no game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wallop_page_state() {
    static std::string text;
    const auto& describe = engine::page::describer();
    text = describe ? describe() : "null";
    return text.c_str();
}
#endif
