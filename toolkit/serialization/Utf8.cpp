/*
 * Converts single 16-bit units to and from UTF-8, and cuts whole characters off either end of a
 * text by moving byte offsets over lead and continuation bytes. The decoder accepts just the forms
 * the encoder writes, surrogates included.
 */
#include "toolkit/serialization/Utf8.h"

namespace toolkit {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Longest UTF-8 sequence: a lead byte and three continuation bytes.
constexpr size_t kMaxSequence = 4;

}  // namespace

std::string EncodeCodeUnit(char16_t unit) {
    const unsigned u = unit;
    std::string out;
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        // U+25C4 takes this path: its top 4, middle 6 and low 6 bits are 0x2, 0x17 and 0x04,
        // giving the bytes E2 97 84.
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

std::optional<char16_t> DecodeSingleCodeUnit(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.size() == 1 && byte(0) < 0x80) return static_cast<char16_t>(byte(0));
    if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0 && IsContinuation(byte(1))) {
        const unsigned u = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        if (u >= 0x80) return static_cast<char16_t>(u);  // overlong forms are not characters
    }
    if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0 && IsContinuation(byte(1)) && IsContinuation(byte(2))) {
        const unsigned u = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        // The bytes E0 81 81 would decode to 0x41, which EncodeCodeUnit writes as one byte, so
        // they are refused.
        if (u >= 0x800) return static_cast<char16_t>(u);
    }
    return std::nullopt;
}

std::optional<std::string_view> DropCharacters(std::string_view text, size_t front, size_t back) {
    size_t begin = 0;
    for (size_t n = 0; n < front; ++n) {
        if (begin >= text.size()) return std::nullopt;
        const size_t lead = begin++;
        while (begin < text.size() && begin - lead < kMaxSequence &&
               IsContinuation(static_cast<unsigned char>(text[begin])))
            ++begin;
    }
    size_t end = text.size();
    for (size_t n = 0; n < back; ++n) {
        if (end <= begin) return std::nullopt;
        const size_t last = end--;
        // text[end] is the byte just dropped. While it is a continuation byte its lead byte is
        // still to come, so the cut moves left, over four bytes at most and never past the
        // characters already taken from the front.
        while (end > begin && last - end < kMaxSequence &&
               IsContinuation(static_cast<unsigned char>(text[end])))
            --end;
    }
    return text.substr(begin, end - begin);
}

}  // namespace toolkit
