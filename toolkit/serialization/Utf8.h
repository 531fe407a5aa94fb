#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8; a character of the codec is one 16-bit code unit, as the game's text type has it.
namespace toolkit {

/// One to three bytes; a lone surrogate gets the three-byte form, so that every unit round-trips.
std::string EncodeCodeUnit(char16_t unit);

/// The unit when the text is exactly one 16-bit character (as EncodeCodeUnit writes it); else none.
std::optional<char16_t> DecodeSingleCodeUnit(std::string_view text);

/// The text without its first `front` and last `back` characters, none when it is too short.
/// A character is a lead byte and the continuation bytes after it, so damaged text still splits.
std::optional<std::string_view> DropCharacters(std::string_view text, size_t front, size_t back);

}  // namespace toolkit
