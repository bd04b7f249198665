#pragma once
// UTF-8 decoding for text layout. Malformed input (stray continuation bytes,
// overlong forms, surrogates, values past U+10FFFF, cut-off sequences) decodes
// to U+FFFD one bad sequence at a time, so no input can stall or overrun.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point starting at byte `pos` and moves `pos` past it.
// Call only with pos < text.size().
char32_t decodeUtf8(std::string_view text, size_t& pos);
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t codepoint);

}  // namespace engine
