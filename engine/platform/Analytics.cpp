/*
 * Builds one JSON line per progression event and appends it to a file that is moved aside when the
 * next line would not fit. A single process-wide Client holds the path and the mode: before
 * Initialize, and again after Shutdown, lines wait in its pending list, which the next Initialize
 * writes out. The file is opened and closed for each line, so no handle is held between events.
 * File errors end up in the log and are not returned to the caller.
 */
#include "engine/platform/Analytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Client {
    bool initialized = false;
    std::filesystem::path file;
    std::vector<std::string> pending;  // lines sent before Initialize
};

// Built on the first call, so an event sent before Initialize, even from another static's
// constructor, finds a ready Client.
Client& client() {
    static Client instance;
    return instance;
}

std::string_view StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a value cast from outside the enum; the line then still carries a status.
    return "unknown";
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Only the part below a second, as strftime has no field for it: 1700000000007 ms leaves 7,
    // printed as ".007Z".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

// Length of the well-formed UTF-8 sequence starting at i, or 0.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    // Reads past the end give 0, which is below every continuation range, so a sequence cut off by
    // the end of the text is refused without a bounds check at each step.
    const auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only spell ASCII in two bytes, which is overlong, so two-byte leads start at
    // C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    // The narrowed range applies to the second byte alone; later ones take the full 80 to BF.
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// A JSON string literal; text that is not UTF-8 becomes U+FFFD so the line stays valid JSON.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            // Only one byte is skipped, so the bytes after it are tried again as possible leads:
            // E2 82 41 becomes two replacement characters and then "A".
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
        i += length;
    }
    out += '"';
    return out;
}

// Whole lines only: the file moves aside before a line would take it past its bound.
void MakeRoomFor(const std::filesystem::path& file, const std::string& line) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // A file that does not exist yet reports an error here and needs no room. The extra 1 is the
    // newline: at 262,100 bytes a 43-character line lands exactly on 262,144 and stays, a
    // 44-character one moves the file.
    if (error || size + line.size() + 1 <= Analytics::kMaxFileBytes) return;
    std::filesystem::path older = file;
    older += Analytics::kOlderSuffix;
    // Renaming replaces an older file of that name, so at most one is kept.
    std::filesystem::rename(file, older, error);
    if (error) Log::Error("Analytics: cannot move '" + file.string() + "' aside: " + error.message());
}

void Append(const std::filesystem::path& file, const std::string& line) {
    MakeRoomFor(file, line);
    std::FILE* out = std::fopen(file.c_str(), "ab");
    if (!out) {
        Log::Error("Analytics: cannot open '" + file.string() + "': " + std::strerror(errno));
        return;
    }
    const bool written = std::fputs(line.c_str(), out) >= 0 && std::fputc('\n', out) != EOF;
    // fclose comes first in the condition so the file is closed even after a failed write. It also
    // flushes the buffer, so a full disk may show up only here.
    if (std::fclose(out) != 0 || !written)
        Log::Error("Analytics: cannot write '" + file.string() + "': " + std::strerror(errno));
}

}  // namespace

void Analytics::Initialize(const std::filesystem::path& dataFolder) {
    Client& c = client();
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) Log::Error("Analytics: cannot create '" + dataFolder.string() + "': " + error.message());
    c.file = dataFolder / kFileName;
    c.initialized = true;
    for (const std::string& line : c.pending) Append(c.file, line);
    c.pending.clear();
}

void Analytics::SendProgressionEvent(ProgressionStatus status, std::string_view id) {
    // The time is taken before the destination is chosen, so a line that waits in pending keeps
    // the moment of the call.
    std::string line = "{\"time\":\"" + UtcNow() + "\",\"event\":\"progression\",\"status\":\"";
    line += StatusName(status);
    line += "\",\"id\":" + JsonString(id) + "}";
    Client& c = client();
    if (c.initialized)
        Append(c.file, line);
    else
        c.pending.push_back(std::move(line));
}

void Analytics::Shutdown() {
    Client& c = client();
    c.initialized = false;
    c.file.clear();
}

}  // namespace engine
