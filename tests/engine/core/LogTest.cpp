#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::Log;

// A name from outside is logged on one line and cannot drive the terminal; printable text, UTF-8 included,
// stays as it is.
TEST(Log, ControlCharactersAreWrittenOut) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"plain text, é and 💥", "plain text, é and 💥"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {"\x1b[2Jclear", "\\x1b[2Jclear"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b csi, \xc2\xa0 no-break space", "c1 \\u009b csi, \xc2\xa0 no-break space"},
        {"\x1f\x20", "\\x1f "},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Printable(c.text), c.printed) << c.printed;

    std::vector<std::string> lines;
    const Log::Sink previous =
        Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Log::Warning("level \"a\nforged\"");
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "level \"a\\nforged\"");
}

}  // namespace
