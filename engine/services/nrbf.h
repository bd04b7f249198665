#pragma once
// One class record in the .NET remoting binary format (MS-NRBF), the format .NET's
// BinaryFormatter writes. The arcade games keep their save records in it, so files
// written by the original games read back and ours read in .NET.
//
// A stream is a sequence of records, each starting with a record-type byte; integers are
// little-endian, strings are UTF-8 prefixed by their byte length in 7-bit groups (low
// group first, high bit set while more follow, at most 5 bytes):
//   SerializationHeader (0)  root id, header id (-1), version 1.0
//   BinaryLibrary (12)       id and name of the code library that holds the class
//   ClassWithMembersAndTypes (5)
//                            object id, class name, member names, each member's kind
//                            (primitive, string, object, primitive array) and primitive
//                            type, library id, then the member values in order
//   member values            primitives inline; a string as BinaryObjectString (6, with
//                            an object id); null as ObjectNull (10); an array as
//                            MemberReference (9) to an ArraySinglePrimitive (15) written
//                            after the class; a primitive in an object member as
//                            MemberPrimitiveTyped (8)
//   MessageEnd (11)
//
// write() produces exactly the bytes BinaryFormatter writes for a class whose fields are
// these members: header, library (id 2), the class (id 1), then the arrays, ids handed out
// from 3 in member order. Each string is written once per member (BinaryFormatter shares
// only the same string object, which a value type cannot tell apart).
//
// read() also accepts the system-class and untyped class records (2, 3, 4), a library
// record before any value, references to strings and arrays written before or after the
// class, any library name and any object ids. Nested objects (class-typed members,
// ClassWithId, object and string arrays, multi-dimensional arrays) and decimal arrays are
// not supported and read as errors.
//
// Reading is safe on hostile input: every length and count is checked against the bytes
// that remain before anything is allocated for it, nothing recurses, the values copied out
// by references are limited by the input's size (so memory stays within a fixed multiple
// of it), and any damaged, truncated, foreign or oversized input is an error value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

// The library Unity builds a game's scripts into; used unless a setting names another.
inline constexpr const char* kDefaultLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,  // ticks of 100 ns
    DateTime = 13,  // ticks, with the kind in the top two bits
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// One primitive value. `bits` holds the value's little-endian bits zero-extended (a float's
// IEEE bits, a char's code point, a bool as 0 or 1); a decimal keeps the text .NET writes.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;
    std::string decimal;

    static Primitive ofBool(bool v) { return {PrimitiveType::Boolean, v ? 1u : 0u, {}}; }
    static Primitive ofInt32(std::int32_t v) { return {PrimitiveType::Int32, static_cast<std::uint32_t>(v), {}}; }
    static Primitive ofInt64(std::int64_t v) { return {PrimitiveType::Int64, static_cast<std::uint64_t>(v), {}}; }
    static Primitive ofSingle(float v);
    static Primitive ofDouble(double v);
    static Primitive ofDecimal(std::string text) { return {PrimitiveType::Decimal, 0, std::move(text)}; }

    bool asBool() const { return bits != 0; }
    std::int32_t asInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    std::int64_t asInt64() const { return static_cast<std::int64_t>(bits); }
    float asSingle() const;
    double asDouble() const;

    bool operator==(const Primitive&) const = default;
};

// A single-dimensional array of one primitive type (not Decimal); items as in Primitive::bits.
struct PrimitiveArray {
    PrimitiveType type = PrimitiveType::Boolean;
    std::vector<std::uint64_t> items;

    static PrimitiveArray ofBools(const std::vector<bool>& values);
    std::vector<bool> bools() const;

    bool operator==(const PrimitiveArray&) const = default;
};

// A member's value: null, a primitive, a string (UTF-8) or a primitive array.
using Value = std::variant<std::monostate, Primitive, std::string, PrimitiveArray>;

// How a member is declared in the class, which decides how its value is written.
enum class MemberKind : std::uint8_t { Primitive = 0, String = 1, Object = 2, PrimitiveArray = 7 };

struct Member {
    std::string name;
    MemberKind kind = MemberKind::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray members
    Value value;

    bool operator==(const Member&) const = default;
};

struct Record {
    std::string className;  // with its namespace: "Game_1.GameData"
    std::string libraryName = kDefaultLibraryName;
    std::vector<Member> members;  // in declaration order

    Record& addBool(std::string name, bool v);
    Record& addInt32(std::string name, std::int32_t v);
    Record& addString(std::string name, std::optional<std::string> v);
    Record& addBoolArray(std::string name, std::optional<std::vector<bool>> v);

    const Member* find(std::string_view name) const;
    // Empty when the member is missing or declared with another type (or, for the array, null).
    std::optional<bool> getBool(std::string_view name) const;
    std::optional<std::int32_t> getInt32(std::string_view name) const;
    std::optional<std::vector<bool>> getBoolArray(std::string_view name) const;

    bool operator==(const Record&) const = default;
};

// The record as BinaryFormatter writes it; empty when a value does not fit its member's
// declaration (a string in a primitive member, an array of another type, a decimal array).
std::optional<std::string> write(const Record& record);

struct ReadResult {
    std::optional<Record> record;
    std::string error;  // why it failed, for the log line; empty on success
    explicit operator bool() const { return record.has_value(); }
};

// Reads one stream whose root object is a class record (see the top of this file).
ReadResult read(std::string_view bytes);

}  // namespace engine::nrbf
