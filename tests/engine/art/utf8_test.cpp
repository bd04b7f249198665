/*
 * Checks UTF-8 decoding and encoding with round trips at the length limits and with malformed
 * bytes, which must turn into replacement characters without swallowing the valid text after them.
 */
#include "engine/art/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8Test, DecodesEveryLength) {
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x99\xA5\xF0\x9F\x98\x80"), (std::u32string{U'A', 0xE9, 0x2665, 0x1F600}));
    // Most of these sit where the length changes: 0x7FF is the last two-byte value, 0x800 the
    // first of three and 0x10000 the first of four.
    for (char32_t cp : {char32_t{0x24}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}})
        EXPECT_EQ(decodeUtf8(encodeUtf8(cp)), std::u32string(1, cp)) << static_cast<uint32_t>(cp);
}

TEST(Utf8Test, MalformedInputBecomesReplacementCharacters) {
    const char32_t R = kReplacementChar;
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"lone continuation", "\x80", {R}},
        {"invalid lead", "\xFF" "a", {R, U'a'}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R}},
        {"surrogate", "\xED\xA0\x80", {R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R}},
        {"cut off at the end", "ab\xE2\x99", {U'a', U'b', R}},
        {"cut off mid-text", "\xE2\x99" "b", {R, U'b'}},
        {"lead then lead", "\xC3\xC3\xA9", {R, 0xE9}},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.name;
    // Surrogates are not characters, so encoding one gives the replacement character's bytes.
    EXPECT_EQ(encodeUtf8(0xD800), encodeUtf8(R));
}

}  // namespace
}  // namespace engine
