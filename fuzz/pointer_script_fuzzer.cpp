// Feeds arbitrary text to the pointer script reader. A script either reads or says which line is
// wrong and holds nothing; one that reads replays to its end, each call giving up at most one
// release, so it runs out within one call per event.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "app/autoplay/PointerScript.h"
#include "engine/input/InputState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    PointerScript script = PointerScript::Parse(text, "fuzz", error);
    if (!error.empty()) {
        if (!script.finished() || error.rfind("fuzz:", 0) != 0) std::abort();
        return 0;
    }
    engine::InputState state;
    const double end = std::numeric_limits<double>::max();
    for (size_t calls = 0; !script.finished(); ++calls) {
        if (calls > size) std::abort();
        state.BeginFrame();
        script.Pump(state, end);
    }
    return 0;
}
