/*
 * Checks the reader and writer for .NET's binary object format, in which games store their saves.
 * Most tests pair the bytes of a message with the Record it stands for, taken from shared
 * fixtures, and take it through read, write or both, comparing whole records or exact bytes.
 * Others start from valid bytes, damage one field at a known offset or build a hostile message by
 * hand, and expect read to return an error. Record values that the format cannot hold are given to
 * write, which must return no bytes. The tests share helper functions but no state, so they run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/nrbf.h"
#include "tests/support/save_fixtures.h"

using namespace engine;
using namespace engine::nrbf;

namespace {

using fixtures::hex;
using fixtures::text;

// One save as both forms: the exact bytes and the record they must decode to. The file name finds
// the matching corpus file and labels failures.
struct Fixture {
    const char* file;
    std::string bytes;
    Record record;
};

std::vector<Fixture> gameFixtures() {
    return {
        {"game1.dat", fixtures::game1(), fixtures::game1Record()},
        {"game2.dat", fixtures::game2(), fixtures::game2Record()},
        {"game2_null_array.dat", fixtures::game2NullArray(), fixtures::game2NullArrayRecord()},
        {"game3.dat", fixtures::game3(), fixtures::game3Record()},
        {"game4.dat", fixtures::game4(), fixtures::game4Record()},
    };
}

TEST(Nrbf, TheFourGameRecordsReadAndWriteByteForByte) {
    for (const Fixture& f : gameFixtures()) {
        // Reading and writing are checked separately against the fixture: write gets f.record, not
        // the record just read, so an error made alike in both directions cannot cancel itself
        // out. The ASSERTs stop the test before an empty result is dereferenced.
        ReadResult got = read(f.bytes);
        ASSERT_TRUE(got) << f.file << ": " << got.error;
        EXPECT_EQ(*got.record, f.record) << f.file;
        std::optional<std::string> written = write(f.record);
        ASSERT_TRUE(written) << f.file;
        EXPECT_EQ(*written, f.bytes) << f.file;
    }
}

TEST(Nrbf, GettersReadTheDeclaredTypeOnly) {
    const Record r = fixtures::game4Record();
    EXPECT_EQ(r.getInt32("coins"), 100);
    EXPECT_EQ(r.getBool("isMusicOn"), true);
    EXPECT_EQ(r.getBoolArray("skinUnlocked")->size(), 10u);
    // A name that exists with another type, a name that is absent and an array member holding null
    // all give a result that tests false. Callers get no conversion between types.
    EXPECT_FALSE(r.getBool("coins")) << "an int is not a bool";
    EXPECT_FALSE(r.getInt32("missing"));
    EXPECT_FALSE(fixtures::game2NullArrayRecord().getBoolArray("textureUnlocked")) << "null array";
}

// The seed corpus of the fuzz target is these fixtures, checked against what .NET wrote.
TEST(Nrbf, FuzzSeedCorpusHoldsTheFixtures) {
    std::vector<Fixture> all = gameFixtures();
    // The record stays empty for these two because this test compares only bytes.
    all.push_back({"mixed.dat", fixtures::mixed(), {}});
    all.push_back({"shared_string.dat", fixtures::sharedString(), {}});
    for (const Fixture& f : all) {
        // Binary mode matters: newline translation on some platforms would change the bytes before
        // they are compared.
        std::ifstream in(std::string(CALMBOX_SAVE_CORPUS) + "/" + f.file, std::ios::binary);
        ASSERT_TRUE(in) << f.file;
        std::ostringstream ss;
        ss << in.rdbuf();
        EXPECT_EQ(ss.str(), f.bytes) << f.file;
    }
}

// Every primitive type, strings, null, and object-typed members, as .NET writes them.
TEST(Nrbf, OtherPrimitivesStringsAndObjectMembersRoundTrip) {
    ReadResult got = read(fixtures::mixed());
    ASSERT_TRUE(got) << got.error;
    const Record& r = *got.record;
    EXPECT_EQ(r.className, "Extra.Mixed");
    // Works only for members that are present. If the value is not a Primitive, std::get throws,
    // which the test framework reports as a failure.
    auto prim = [&](const char* name) { return std::get<Primitive>(r.find(name)->value); };
    EXPECT_EQ(std::get<std::string>(r.find("name")->value), "h\xC3\xA9llo");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.find("none")->value));
    EXPECT_EQ(prim("d").asDouble(), 1.5);
    EXPECT_EQ(prim("f").asSingle(), -2.25f);
    EXPECT_EQ(prim("l").asInt64(), -3);
    // The character é is held as its UTF-16 unit, 0xE9, though the name member above holds the
    // same letter as two UTF-8 bytes.
    EXPECT_EQ(prim("c").bits, 0xE9u);
    EXPECT_EQ(prim("b").bits, 200u);
    // Primitives keep their value as unsigned bits, so signed types narrower than 32 bits are cast
    // back to their own width here: -300 as 16 bits is 0xFED4, and the cast to int16_t restores
    // the sign.
    EXPECT_EQ(static_cast<std::int8_t>(prim("sb").bits), -5);
    EXPECT_EQ(static_cast<std::int16_t>(prim("s").bits), -300);
    EXPECT_EQ(prim("us").bits, 60000u);
    EXPECT_EQ(prim("ui").bits, 4000000000u);
    EXPECT_EQ(prim("ul").bits, 18000000000000000000u);
    EXPECT_EQ(prim("dec").decimal, "12.345");
    // A TimeSpan counts ticks of 100 nanoseconds, so 10000000 is one second.
    EXPECT_EQ(prim("ts").asInt64(), 10000000);
    // The top two bits of a serialized DateTime hold its kind and the lower 62 its ticks, so the
    // shift leaves the kind alone.
    EXPECT_EQ(prim("dt").bits >> 62, 1u) << "UTC kind";
    const auto& ints = std::get<PrimitiveArray>(r.find("ints")->value);
    EXPECT_EQ(ints.type, PrimitiveType::Int32);
    // Items are zero-extended from their own width: an Int32 of -1 is 0xFFFFFFFF here, not 64 set
    // bits.
    EXPECT_EQ(ints.items, (std::vector<std::uint64_t>{1, 0xFFFFFFFF}));
    // The declared kind stays Object while the value carries the type it was boxed with. The
    // writer needs both to give back the same bytes below.
    EXPECT_EQ(r.find("boxed")->kind, MemberKind::Object);
    EXPECT_EQ(prim("boxed").asInt32(), 7);
    EXPECT_EQ(std::get<std::string>(r.find("boxedText")->value), "x");
    EXPECT_EQ(std::get<PrimitiveArray>(r.find("boxedArray")->value).type, PrimitiveType::Int16);
    // An empty optional never equals a string, so a refused write fails here too.
    EXPECT_EQ(write(r), fixtures::mixed());
}

TEST(Nrbf, AStringSharedByTwoMembersReadsIntoBoth) {
    ReadResult got = read(fixtures::sharedString());
    ASSERT_TRUE(got) << got.error;
    // The message holds the text once, yet each member ends up with a std::string of its own.
    EXPECT_EQ(std::get<std::string>(got.record->find("name")->value), "same");
    EXPECT_EQ(std::get<std::string>(got.record->find("boxedText")->value), "same");
}

TEST(Nrbf, AnyLibraryNameReadsAndIsKept) {
    Record r = fixtures::game1Record();
    // The assembly name is kept as text and not matched against an expected one, so version and
    // key token may differ from the fixture's.
    r.libraryName = "Game, Version=1.2.3.4, Culture=neutral, PublicKeyToken=0123456789abcdef";
    std::optional<std::string> bytes = write(r);
    ASSERT_TRUE(bytes);
    ReadResult got = read(*bytes);
    ASSERT_TRUE(got) << got.error;
    EXPECT_EQ(got.record->libraryName, r.libraryName);
    EXPECT_EQ(*got.record, r);
}

// A string of 200 bytes takes a two-byte length; one of 2^14 takes three.
TEST(Nrbf, LongStringsTakeMultiByteLengths) {
    // Each length byte carries seven bits, so the sizes sit at the edges: 127 is the last to fit
    // one byte, 128 the first to need two, and 16384 the first to need three.
    for (std::size_t n : {127u, 128u, 200u, 16384u}) {
        Record r;
        r.className = "Long";
        r.addString("s", std::string(n, 'a'));
        std::optional<std::string> bytes = write(r);
        ASSERT_TRUE(bytes);
        ReadResult got = read(*bytes);
        ASSERT_TRUE(got) << n << ": " << got.error;
        EXPECT_EQ(*got.record, r) << n;
    }
    Record r;
    r.className = "Long";
    r.addString("s", std::string(200, 'a'));
    std::string bytes = *write(r);
    // The match also pins the object id: the class takes 1, the library 2, so the first string is
    // 3.
    EXPECT_NE(bytes.find(hex("06 03000000 c801")), std::string::npos) << "200 = 0x48 | 0x80, then 1";
}

// Most rows declare one type and hold a value of another. In the last two the types agree, so the
// refusal has to come from the value itself, or from a type number the format does not define.
TEST(Nrbf, WriteRefusesValuesThatDoNotFitTheirMember) {
    struct Case {
        const char* what;
        Member member;
    } cases[] = {
        {"string in an int", {"m", MemberKind::Primitive, PrimitiveType::Int32, std::string("x")}},
        {"bool in an int", {"m", MemberKind::Primitive, PrimitiveType::Int32, Primitive::ofBool(true)}},
        {"null in a primitive", {"m", MemberKind::Primitive, PrimitiveType::Int32, Value()}},
        {"int array in a bool array", {"m", MemberKind::PrimitiveArray, PrimitiveType::Boolean, PrimitiveArray{PrimitiveType::Int32, {1}}}},
        {"array in a string", {"m", MemberKind::String, PrimitiveType::Int32, PrimitiveArray{}}},
        {"boxed primitive in a string", {"m", MemberKind::String, PrimitiveType::Int32, Primitive::ofInt32(1)}},
        {"surrogate char", {"m", MemberKind::Primitive, PrimitiveType::Char, Primitive{PrimitiveType::Char, 0xD800, {}}}},
        {"bad primitive type", {"m", MemberKind::Primitive, static_cast<PrimitiveType>(4), Primitive{static_cast<PrimitiveType>(4), 0, {}}}},
    };
    for (const auto& c : cases) {
        Record r;
        r.className = "X";
        r.members.push_back(c.member);
        EXPECT_FALSE(write(r)) << c.what;
    }
}

// A record of one Char member whose value is written as `utf8`.
std::string charRecord(const std::string& utf8) {
    // After the class name come a count of one member, its name, the type bytes for a primitive
    // Char and library id 2. The character bytes follow directly, then the end-of-message byte.
    return fixtures::header() + fixtures::library() + hex("05 01000000") + text("C") + hex("01000000") + text("c") +
           hex("00 03 02000000") + utf8 + hex("0b");
}

// A Char is one UTF-16 unit written as UTF-8 in the shortest form: each boundary of the
// encoding writes in its own number of bytes and reads back, and nothing else reads.
TEST(Nrbf, CharsAtTheEncodingsBoundariesRoundTripAndOtherFormsAreErrors) {
    struct Written {
        std::uint64_t codePoint;
        const char* utf8;  // hex; empty when the Char cannot hold it
    } written[] = {
        {0x00, "00"},         {0x7F, "7f"},         {0x80, "c2 80"},   {0x7FF, "df bf"},
        {0x800, "e0 a0 80"}, {0xD7FF, "ed 9f bf"}, {0xE000, "ee 80 80"}, {0xFFFF, "ef bf bf"},
        {0xD800, ""},        {0xDFFF, ""},         {0x10000, ""},
    };
    for (const Written& w : written) {
        SCOPED_TRACE(w.codePoint);
        Record r;
        r.className = "C";
        r.members.push_back({"c", MemberKind::Primitive, PrimitiveType::Char, Primitive{PrimitiveType::Char, w.codePoint, {}}});
        std::optional<std::string> bytes = write(r);
        // Surrogate halves and anything above 0xFFFF have no form as a single Char, so write must
        // refuse them and there is nothing to read back.
        if (std::string(w.utf8).empty()) {
            EXPECT_FALSE(bytes);
            continue;
        }
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, charRecord(hex(w.utf8)));
        ReadResult got = read(*bytes);
        ASSERT_TRUE(got) << got.error;
        EXPECT_EQ(*got.record, r);
    }
    // Overlong forms decode to a valid number but use too many bytes: c1 bf gives 1 * 64 + 63 =
    // 0x7F, which fits in one byte. Accepting them would let a save read and then write back
    // different bytes.
    const struct {
        const char* what;
        const char* utf8;
    } rejected[] = {
        {"overlong U+0000", "c0 80"},
        {"overlong U+007F", "c1 bf"},
        {"overlong U+0080", "e0 82 80"},
        {"overlong U+07FF", "e0 9f bf"},
        {"a surrogate half", "ed a0 80"},
        {"four bytes (U+10000)", "f0 90 80 80"},
        {"a lone continuation byte", "80"},
        {"two-byte lead, no continuation", "c2 41"},
        {"three-byte lead, one continuation", "e0 a0 41"},
        {"cut after a two-byte lead", "c2"},
        {"cut after two bytes of three", "e0 a0"},
    };
    for (const auto& c : rejected) {
        // The end-of-message byte follows the character, so a cut sequence first meets 0b where a
        // continuation byte belongs. Dropping that last byte below makes the input itself run out
        // instead.
        const std::string bytes = charRecord(hex(c.utf8));
        EXPECT_FALSE(read(bytes)) << c.what;
        // Cut where the character is, before the end of the message.
        EXPECT_FALSE(read(bytes.substr(0, bytes.size() - 1))) << c.what << ", truncated";
    }
}

// Bytes of `base` with `at` replaced by `with`.
std::string patched(std::string base, std::size_t at, const std::string& with) {
    // Overwrites without changing the size, so offsets computed from the undamaged message stay
    // right and only the chosen field differs.
    base.replace(at, with.size(), with);
    return base;
}

TEST(Nrbf, EveryTruncationOfEveryFixtureIsAnError) {
    std::vector<std::string> all = {fixtures::mixed(), fixtures::sharedString()};
    for (const Fixture& f : gameFixtures()) all.push_back(f.bytes);
    for (const std::string& bytes : all) {
        // Starts at the empty input and stops one byte short of the whole message, so the last cut
        // lacks only the end marker. A reader that accepted it would miss a save cut off while
        // being written.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            ReadResult got = read(std::string_view(bytes).substr(0, n));
            EXPECT_FALSE(got) << "cut at " << n << " of " << bytes.size();
            EXPECT_FALSE(got.error.empty());
        }
    }
}

TEST(Nrbf, DamagedAndForeignInputsAreErrors) {
    const std::string g1 = fixtures::game1();
    const std::string g2 = fixtures::game2();
    const std::size_t classAt = fixtures::kPrefixSize;           // the class record's type byte
    // Skips the type byte and four-byte object id (5), then the class name with its length byte
    // (16).
    const std::size_t g1Count = classAt + 5 + 16;                  // Game_1's member count
    // Counted back from the end: end marker 1, four one-byte items 4, element type 1, length 4,
    // object id 4, type byte 1. Hence the id is at +1, the length at +5 and the element type at
    // +9.
    const std::size_t g2Array = g2.size() - 1 - 4 - 1 - 4 - 4 - 1;  // the array record's type byte
    // In the Game_1 rows, g1Count + 4 + 23 + 10 + 8 passes the count and three length-prefixed
    // member names to reach the first member's type byte. Three such bytes come first, then three
    // primitive types from +3, then the library id at +6. A change to that fixture's class or
    // member names moves all of these offsets.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text file", "{\"hiScore\": 3}"},
        {"not a header", patched(g1, 0, hex("05"))},
        {"version 2.0", patched(g1, 9, hex("02"))},
        {"class as ClassWithId", patched(g1, classAt, hex("01"))},
        {"class as BinaryArray", patched(g1, classAt, hex("07"))},
        {"class as an unknown record", patched(g1, classAt, hex("ff"))},
        {"class as MessageEnd", patched(g1, classAt, hex("0b"))},
        {"huge member count", patched(g1, g1Count, hex("ffffff7f"))},
        {"negative member count", patched(g1, g1Count, hex("ffffffff"))},
        {"member count one too many", patched(g1, g1Count, hex("04"))},
        {"class-typed member", patched(g1, g1Count + 4 + 23 + 10 + 8, hex("04"))},
        {"string array member", patched(g1, g1Count + 4 + 23 + 10 + 8, hex("06"))},
        {"unknown member type", patched(g1, g1Count + 4 + 23 + 10 + 8, hex("09"))},
        {"primitive type 4", patched(g1, g1Count + 4 + 23 + 10 + 8 + 3, hex("04"))},
        {"primitive type String", patched(g1, g1Count + 4 + 23 + 10 + 8 + 3, hex("12"))},
        {"unknown library", patched(g1, g1Count + 4 + 23 + 10 + 8 + 6, hex("07"))},
        {"root id names nothing", patched(g1, 1, hex("09"))},
        {"bytes after the end", g1 + hex("00")},
        {"second message", g1 + g1},
        {"huge array length", patched(g2, g2Array + 5, hex("ffffff7f"))},
        {"negative array length", patched(g2, g2Array + 5, hex("ffffffff"))},
        {"array of bytes in a bool array member", patched(g2, g2Array + 9, hex("02"))},
        {"decimal array", patched(g2, g2Array + 9, hex("05"))},
        {"reference to a missing object", patched(g2, g2Array + 1, hex("09"))},
        {"array id used by the class", patched(g2, g2Array + 1, hex("01"))},
        {"library id used twice", fixtures::header() + fixtures::library() + g1.substr(17)},
        {"huge string length", patched(g1, classAt + 5, hex("ffffffff07"))},
        {"six-byte string length", patched(g1, classAt + 5, hex("8080808080"))},
        {"class name longer than the file", patched(g1, classAt + 5, hex("ff7f"))},
        {"string array inside a member", patched(g2, g2Array - 7, hex("11"))},
        {"bad char", fixtures::header() + fixtures::library() + hex("05 01000000") + text("C") +
                     hex("01000000") + text("c") + hex("00 03 02000000 ff 0b")},
    };
    for (const auto& c : cases) {
        ReadResult got = read(c.bytes);
        EXPECT_FALSE(got) << c.what;
        // A failed read must also say why, since callers show or log the error text.
        EXPECT_FALSE(got.error.empty()) << c.what;
    }
}

// Each reference to one big array copies it: many of them must not copy it past the input's size.
TEST(Nrbf, ReferencesCannotMultiplyAnObjectBeyondTheInput) {
    const int members = 200;
    const int length = 1000;
    std::string bytes = fixtures::header() + fixtures::library() + hex("05 01000000") + text("Many");
    std::string count(4, '\0');
    // Only the low byte of the little-endian count is set, which holds for up to 255 members.
    count[0] = static_cast<char>(members);
    bytes += count;
    for (int i = 0; i < members; ++i) bytes += text("m" + std::to_string(i));
    // Every member is declared as a primitive array (07) of Boolean (01), then the class names
    // library 2.
    bytes += std::string(members, '\x07') + std::string(members, '\x01') + hex("02000000");
    // Five bytes per reference, all to object 3, which is defined only afterwards. Copied in full,
    // 200 references to 1000 items would make 200000 items from a message of a few thousand bytes.
    for (int i = 0; i < members; ++i) bytes += hex("09 03000000");
    bytes += hex("0f 03000000 e8030000 01") + std::string(length, '\x01') + hex("0b");
    ReadResult got = read(bytes);
    EXPECT_FALSE(got);
    // Checks the reason as well, so that a mistake in the hand-built bytes cannot pass for the
    // limit at work.
    EXPECT_NE(got.error.find("references"), std::string::npos) << got.error;
}

}  // namespace
