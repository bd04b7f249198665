/*
 * Converts one flat record of named members to and from the .NET binary serialization stream.
 * write() sends the header, library and class record through Output, with strings in place and
 * arrays deferred to records after the class. read() runs a Reader over the bytes: Input decodes
 * the basic fields with bounds checks, the class record fills a Record, and references are
 * resolved after the end marker, since their targets may come later. Failures travel up as false,
 * and Reader keeps the first reason. Nested objects and arrays of objects, strings or decimals are
 * refused.
 */
#include "engine/services/nrbf.h"

#include <cstring>
#include <map>
#include <utility>

namespace engine::nrbf {
namespace {

enum RecordType : std::uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kArraySinglePrimitive = 15,
};

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

// Checked on each type byte before it is cast to PrimitiveType. The division in Reader::array()
// relies on it, as fixedSize() gives 0 for a type it does not know.
bool isPrimitiveType(std::uint8_t t) { return t >= 1 && t <= 16 && t != 4; }

// Bytes of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
std::size_t fixedSize(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: return 0;
    }
    return 0;
}

// .NET's Char is one UTF-16 unit, so only code points of the basic plane that are not
// surrogate halves have a UTF-8 form it reads back.
bool isWritableChar(std::uint64_t c) { return c <= 0xFFFF && (c < 0xD800 || c > 0xDFFF); }

// Whether an array may stand in a member declared this way.
bool fits(const Member& m, const PrimitiveArray& a) {
    return m.kind == MemberKind::Object || (m.kind == MemberKind::PrimitiveArray && m.primitive == a.type);
}

class Output {
public:
    void byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    // Least significant byte first: 258 in four bytes becomes 02 01 00 00. Bits above n bytes are
    // dropped.
    void fixed(std::uint64_t v, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void i32(std::int32_t v) { fixed(static_cast<std::uint32_t>(v), 4); }
    // The byte length goes out in groups of seven bits, lowest first, with the top bit set on all
    // but the last: 300 gives AC 02. The do loop makes an empty string still write its single zero
    // byte.
    void text(std::string_view s) {
        std::uint64_t n = s.size();
        do {
            std::uint8_t group = n & 0x7F;
            n >>= 7;
            byte(n ? group | 0x80 : group);
        } while (n);
        out_.append(s);
    }
    // Only a Char can fail here. Boolean is reduced to 0 or 1, and Decimal travels as its text.
    bool primitive(const Primitive& p) {
        switch (p.type) {
        case PrimitiveType::Boolean: byte(p.bits ? 1 : 0); return true;
        case PrimitiveType::Decimal: text(p.decimal); return true;
        case PrimitiveType::Char: return character(p.bits);
        default: fixed(p.bits, fixedSize(p.type)); return true;
        }
    }
    // Encodes one UTF-16 unit as one to three bytes of UTF-8: 0x20AC gives E2 82 AC. Nothing is
    // written when it is refused.
    bool character(std::uint64_t c) {
        if (!isWritableChar(c)) return false;
        if (c < 0x80) {
            byte(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            byte(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            byte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            byte(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            byte(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            byte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
        return true;
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// A cursor over bytes it does not own. byte() and fixed() leave the position alone on failure,
// while text() and character() may already have moved it, so a failed read has to end the parse.
class Input {
public:
    explicit Input(std::string_view in) : in_(in) {}
    std::size_t remaining() const { return in_.size() - pos_; }
    bool byte(std::uint8_t& out) {
        if (remaining() < 1) return false;
        out = static_cast<std::uint8_t>(in_[pos_++]);
        return true;
    }
    bool fixed(std::size_t n, std::uint64_t& out) {
        if (remaining() < n) return false;
        out = 0;
        for (std::size_t i = 0; i < n; ++i) out |= std::uint64_t(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i);
        pos_ += n;
        return true;
    }
    bool i32(std::int32_t& out) {
        std::uint64_t v;
        if (!fixed(4, v)) return false;
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    // A length in 7-bit groups, at most 5 bytes and at most 2^31 - 1, then that many bytes.
    bool text(std::string& out) {
        std::uint64_t n = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b;
            if (i == 5 || !byte(b)) return false;
            n |= std::uint64_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // Five groups can carry 35 bits, so the upper limit needs its own test. Comparing with
        // remaining() before the copy means a false length allocates nothing.
        if (n > 0x7FFFFFFF || n > remaining()) return false;
        out.assign(in_.substr(pos_, n));
        pos_ += n;
        return true;
    }
    bool character(std::uint64_t& out) {
        std::uint8_t lead;
        if (!byte(lead)) return false;
        // Leads C0 and C1 could only start overlong forms of characters below 0x80, and F0 and up
        // lie beyond the basic plane, so both are refused, like a stray continuation byte.
        int more = 0;
        if (lead < 0x80) {
            out = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            out = lead & 0x1F;
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            out = lead & 0x0F;
            more = 2;
        } else {
            return false;
        }
        for (int i = 0; i < more; ++i) {
            std::uint8_t b;
            if (!byte(b) || (b & 0xC0) != 0x80) return false;
            out = (out << 6) | (b & 0x3F);
        }
        if (more == 2 && out < 0x800) return false;  // overlong
        return isWritableChar(out);
    }
    bool atEnd() const { return pos_ == in_.size(); }

private:
    std::string_view in_;
    std::size_t pos_ = 0;
};

// Parses one input and is used once. Object ids share one space: objects_ holds the strings and
// arrays, classId_ the single class, and no id may be zero or appear twice. budget_ starts at the
// input's size and limits what resolveReferences() may copy.
class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes), budget_(bytes.size()) {}

    ReadResult run() {
        ReadResult result;
        if (parse()) {
            result.record = std::move(record_);
        } else {
            result.error = error_.empty() ? "damaged" : error_;
        }
        return result;
    }

private:
    // Keeps the first message, so a later one added on the way out cannot hide the precise cause.
    // It returns false so that callers can fail in one statement.
    bool fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    bool truncated() { return fail("truncated"); }

    bool parse() {
        std::uint8_t type;
        std::int32_t headerId, major, minor;
        if (!in_.byte(type)) return truncated();
        if (type != kHeader) return fail("not a serialized stream (record type " + std::to_string(type) + ")");
        if (!in_.i32(rootId_) || !in_.i32(headerId) || !in_.i32(major) || !in_.i32(minor)) return truncated();
        if (major != 1 || minor != 0) return fail("unknown format version");
        for (;;) {
            if (!in_.byte(type)) return truncated();
            if (type == kMessageEnd) break;
            if (!topLevelRecord(type)) return false;
        }
        if (!in_.atEnd()) return fail("bytes after the end of the message");
        if (!haveClass_) return fail("no class record");
        if (classId_ != rootId_) return fail("the root is not the class record");
        return resolveReferences();
    }

    // Strings and arrays here may come before or after the class record. They are only stored for
    // resolveReferences(), and one that nothing refers to is ignored.
    bool topLevelRecord(std::uint8_t type) {
        switch (type) {
        case kLibrary: return library();
        case kClassWithMembersAndTypes:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembers:
        case kSystemClassWithMembers:
            if (haveClass_) return fail("more than one class record (nested objects are not supported)");
            return classRecord(type);
        case kObjectString: {
            std::int32_t id;
            std::string s;
            if (!in_.i32(id) || !in_.text(s)) return truncated();
            return define(id, Value(std::move(s)));
        }
        case kArraySinglePrimitive: {
            std::int32_t id;
            PrimitiveArray a;
            if (!array(id, a)) return false;
            return define(id, Value(std::move(a)));
        }
        case kClassWithId: return fail("ClassWithId records are not supported (nested objects)");
        default: return fail("unsupported record type " + std::to_string(type));
        }
    }

    bool library() {
        std::int32_t id;
        std::string name;
        if (!in_.i32(id) || !in_.text(name)) return truncated();
        if (!libraries_.emplace(id, std::move(name)).second) return fail("library id used twice");
        return true;
    }

    // Until the class record is read classId_ is 0, so the second test then repeats the first.
    // classRecord() makes the opposite check against objects_ for ids defined earlier.
    bool define(std::int32_t id, Value value) {
        if (id == 0 || id == classId_ || !objects_.emplace(id, std::move(value)).second)
            return fail("object id " + std::to_string(id) + " used twice or zero");
        return true;
    }

    // Reads in stream order: id, name, count, all names, then for typed records all kinds followed
    // by all type bytes, then the library id unless it is a system class, and last the values. The
    // passes cannot be merged, because every kind comes before the first type byte.
    bool classRecord(std::uint8_t type) {
        const bool typed = type == kClassWithMembersAndTypes || type == kSystemClassWithMembersAndTypes;
        const bool system = type == kSystemClassWithMembers || type == kSystemClassWithMembersAndTypes;
        std::int32_t count;
        if (!in_.i32(classId_) || !in_.text(record_.className) || !in_.i32(count)) return truncated();
        if (classId_ == 0 || objects_.count(classId_)) return fail("object id used twice or zero");
        haveClass_ = true;
        // Each member takes at least a byte for its name: a larger count is a lie.
        if (count < 0 || static_cast<std::size_t>(count) > in_.remaining()) return fail("member count out of range");
        record_.members.resize(static_cast<std::size_t>(count));
        for (Member& m : record_.members)
            if (!in_.text(m.name)) return truncated();
        if (typed) {
            for (Member& m : record_.members)
                if (!memberKind(m)) return false;
            for (Member& m : record_.members)
                if (!memberTypeInfo(m)) return false;
        } else {
            // Untyped records carry no kinds, so each value must name its own type: as Object, a
            // member takes null, a string, a boxed primitive or any supported array.
            for (Member& m : record_.members) m.kind = MemberKind::Object;
        }
        if (system) {
            record_.libraryName.clear();
        } else {
            std::int32_t libraryId;
            if (!in_.i32(libraryId)) return truncated();
            auto it = libraries_.find(libraryId);
            if (it == libraries_.end()) return fail("class names an unknown library");
            record_.libraryName = it->second;
        }
        for (std::size_t i = 0; i < record_.members.size(); ++i)
            if (!memberValue(i)) return false;
        return true;
    }

    // write() casts MemberKind straight to this byte, so the enumerators must have the values of
    // the cases here for a written record to read back.
    bool memberKind(Member& m) {
        std::uint8_t kind;
        if (!in_.byte(kind)) return truncated();
        switch (kind) {
        case 0: m.kind = MemberKind::Primitive; return true;
        case 1: m.kind = MemberKind::String; return true;
        case 2: m.kind = MemberKind::Object; return true;
        case 7: m.kind = MemberKind::PrimitiveArray; return true;
        case 3:
        case 4: return fail("class-typed members are not supported");
        case 5:
        case 6: return fail("object and string arrays are not supported");
        default: return fail("bad member type " + std::to_string(kind));
        }
    }

    bool memberTypeInfo(Member& m) {
        if (m.kind != MemberKind::Primitive && m.kind != MemberKind::PrimitiveArray) return true;
        std::uint8_t t;
        if (!in_.byte(t)) return truncated();
        if (!isPrimitiveType(t)) return fail("bad primitive type " + std::to_string(t));
        m.primitive = static_cast<PrimitiveType>(t);
        if (m.kind == MemberKind::PrimitiveArray && m.primitive == PrimitiveType::Decimal)
            return fail("decimal arrays are not supported");
        return true;
    }

    bool primitive(PrimitiveType t, Primitive& out) {
        out.type = t;
        if (t == PrimitiveType::Decimal) return in_.text(out.decimal) || truncated();
        if (t == PrimitiveType::Char) return in_.character(out.bits) || fail("bad or truncated char");
        if (!in_.fixed(fixedSize(t), out.bits)) return truncated();
        // Any nonzero byte counts as true and is stored as 1, so a byte of 2 is written back as 1.
        if (t == PrimitiveType::Boolean) out.bits = out.bits != 0;
        return true;
    }

    bool array(std::int32_t& id, PrimitiveArray& out) {
        std::int32_t length;
        std::uint8_t t;
        if (!in_.i32(id) || !in_.i32(length) || !in_.byte(t)) return truncated();
        if (!isPrimitiveType(t)) return fail("bad array item type " + std::to_string(t));
        out.type = static_cast<PrimitiveType>(t);
        if (out.type == PrimitiveType::Decimal) return fail("decimal arrays are not supported");
        // A Char takes at least one byte and the other types left here have a fixed size, so
        // itemSize is never zero. With 20 bytes left, an Int32 array may claim at most 5 items;
        // the test precedes reserve() so that a false length cannot demand memory.
        const std::size_t itemSize = out.type == PrimitiveType::Char ? 1 : fixedSize(out.type);
        if (length < 0 || static_cast<std::size_t>(length) > in_.remaining() / itemSize)
            return fail("array length out of range");
        out.items.reserve(static_cast<std::size_t>(length));
        Primitive item;
        for (std::int32_t i = 0; i < length; ++i) {
            if (!primitive(out.type, item)) return false;
            out.items.push_back(item.bits);
        }
        return true;
    }

    // One member's value in the class record; a library record may come first.
    bool memberValue(std::size_t index) {
        Member& m = record_.members[index];
        // A declared primitive is stored bare, with no record byte in front, because its type is
        // already known from the class record.
        if (m.kind == MemberKind::Primitive) {
            Primitive p;
            if (!primitive(m.primitive, p)) return false;
            m.value = std::move(p);
            return true;
        }
        for (;;) {
            std::uint8_t type;
            if (!in_.byte(type)) return truncated();
            switch (type) {
            case kLibrary:
                if (!library()) return false;
                continue;
            case kObjectNull: m.value = std::monostate{}; return true;
            // The target may not have been read yet, so only the member's index and the id are
            // kept, and resolveReferences() fills in the value.
            case kMemberReference: {
                std::int32_t id;
                if (!in_.i32(id)) return truncated();
                references_.emplace_back(index, id);
                return true;
            }
            case kObjectString: {
                std::int32_t id;
                std::string s;
                if (!in_.i32(id) || !in_.text(s)) return truncated();
                if (m.kind == MemberKind::PrimitiveArray) return fail("a string in array member " + m.name);
                // Stored twice: in the member and under its id, as a later member may refer back
                // to this same string.
                m.value = s;
                return define(id, Value(std::move(s)));
            }
            case kMemberPrimitiveTyped: {
                std::uint8_t t;
                if (!in_.byte(t)) return truncated();
                if (m.kind != MemberKind::Object) return fail("a boxed primitive in member " + m.name);
                if (!isPrimitiveType(t)) return fail("bad primitive type " + std::to_string(t));
                Primitive p;
                if (!primitive(static_cast<PrimitiveType>(t), p)) return false;
                m.value = std::move(p);
                return true;
            }
            case kArraySinglePrimitive: {
                std::int32_t id;
                PrimitiveArray a;
                if (!array(id, a)) return false;
                if (!fits(m, a)) return fail("array of another type in member " + m.name);
                m.value = a;
                return define(id, Value(std::move(a)));
            }
            default: return fail("unsupported record type " + std::to_string(type) + " in member " + m.name);
            }
        }
    }

    // Gives each referring member its own copy, so sharing between members is not kept. A
    // reference to the class itself fails as missing, since its id never enters objects_.
    bool resolveReferences() {
        for (const auto& [index, id] : references_) {
            Member& m = record_.members[index];
            auto it = objects_.find(id);
            if (it == objects_.end()) return fail("member " + m.name + " refers to a missing object");
            const Value& target = it->second;
            std::size_t size = 0;
            if (const auto* s = std::get_if<std::string>(&target)) {
                if (m.kind == MemberKind::PrimitiveArray) return fail("member " + m.name + " refers to a string");
                size = s->size();
            } else if (const auto* a = std::get_if<PrimitiveArray>(&target)) {
                if (!fits(m, *a)) return fail("member " + m.name + " refers to an object of another type");
                size = a->items.size();
            }
            // Many references to one big object must not multiply it past the input's size.
            if (size > budget_) return fail("references copy more than the input holds");
            // The size counts text bytes or items, and each took at least one byte of input, so
            // one reference per object always fits. In a 1000-byte input, a 600-byte string
            // referred to twice leaves 400 after the first copy and is refused at the second.
            budget_ -= size;
            m.value = target;
        }
        return true;
    }

    Input in_;
    std::size_t budget_;
    std::int32_t rootId_ = 0;
    std::int32_t classId_ = 0;
    bool haveClass_ = false;
    Record record_;
    std::map<std::int32_t, std::string> libraries_;
    std::map<std::int32_t, Value> objects_;
    std::vector<std::pair<std::size_t, std::int32_t>> references_;
    std::string error_;
};

// Returns false when the value does not match the declared kind. Strings are written in place, but
// an array leaves only a reference and is queued for write(), as a pointer into the record's
// members. Both draw ids from nextId: a string, an array and a string get 3, 4 and 5.
bool writeValue(Output& out, const Member& m, std::int32_t& nextId,
                std::vector<std::pair<std::int32_t, const PrimitiveArray*>>& arrays) {
    if (m.kind == MemberKind::Primitive) {
        // A primitive member has no way to express null, and its value must be of exactly the
        // declared type, as no type byte goes with it.
        const auto* p = std::get_if<Primitive>(&m.value);
        return p && p->type == m.primitive && out.primitive(*p);
    }
    if (std::holds_alternative<std::monostate>(m.value)) {
        out.byte(kObjectNull);
        return true;
    }
    if (const auto* s = std::get_if<std::string>(&m.value)) {
        if (m.kind != MemberKind::String && m.kind != MemberKind::Object) return false;
        out.byte(kObjectString);
        out.i32(nextId++);
        out.text(*s);
        return true;
    }
    if (const auto* a = std::get_if<PrimitiveArray>(&m.value)) {
        if (!fits(m, *a) || !isPrimitiveType(static_cast<std::uint8_t>(a->type)) ||
            a->type == PrimitiveType::Decimal)
            return false;
        out.byte(kMemberReference);
        out.i32(nextId);
        arrays.emplace_back(nextId++, a);
        return true;
    }
    const Primitive& p = std::get<Primitive>(m.value);
    if (m.kind != MemberKind::Object || !isPrimitiveType(static_cast<std::uint8_t>(p.type))) return false;
    out.byte(kMemberPrimitiveTyped);
    out.byte(static_cast<std::uint8_t>(p.type));
    return out.primitive(p);
}

}  // namespace

// Copies the bit pattern instead of converting the number: 1.0f is kept as 0x3F800000 in the low
// half of bits.
Primitive Primitive::ofSingle(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return {PrimitiveType::Single, bits, {}};
}

Primitive Primitive::ofDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return {PrimitiveType::Double, bits, {}};
}

float Primitive::asSingle() const {
    std::uint32_t b = static_cast<std::uint32_t>(bits);
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

double Primitive::asDouble() const {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The type is left at PrimitiveArray's default, which has to be Boolean for addBoolArray() and
// getBoolArray() to work together.
PrimitiveArray PrimitiveArray::ofBools(const std::vector<bool>& values) {
    PrimitiveArray a;
    a.items.assign(values.begin(), values.end());
    return a;
}

std::vector<bool> PrimitiveArray::bools() const { return std::vector<bool>(items.begin(), items.end()); }

// Members are written in the order of the add calls, and a repeated name is not refused. Each call
// returns the record so that calls can be chained.
Record& Record::addBool(std::string name, bool v) {
    members.push_back({std::move(name), MemberKind::Primitive, PrimitiveType::Boolean, Primitive::ofBool(v)});
    return *this;
}

Record& Record::addInt32(std::string name, std::int32_t v) {
    members.push_back({std::move(name), MemberKind::Primitive, PrimitiveType::Int32, Primitive::ofInt32(v)});
    return *this;
}

Record& Record::addString(std::string name, std::optional<std::string> v) {
    Value value = v ? Value(std::move(*v)) : Value();
    // Int32 only fills the field: write() emits no type byte for a String member.
    members.push_back({std::move(name), MemberKind::String, PrimitiveType::Int32, std::move(value)});
    return *this;
}

Record& Record::addBoolArray(std::string name, std::optional<std::vector<bool>> v) {
    Value value = v ? Value(PrimitiveArray::ofBools(*v)) : Value();
    members.push_back({std::move(name), MemberKind::PrimitiveArray, PrimitiveType::Boolean, std::move(value)});
    return *this;
}

// The first match wins when names repeat. The pointer is into members, so adding a member may
// invalidate it.
const Member* Record::find(std::string_view name) const {
    for (const Member& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

// A missing name, a null and a value of another type all give nullopt. Nothing is converted, so an
// Int32 of 1 is not read as true.
std::optional<bool> Record::getBool(std::string_view name) const {
    const Member* m = find(name);
    const Primitive* p = m ? std::get_if<Primitive>(&m->value) : nullptr;
    if (!p || p->type != PrimitiveType::Boolean) return std::nullopt;
    return p->asBool();
}

std::optional<std::int32_t> Record::getInt32(std::string_view name) const {
    const Member* m = find(name);
    const Primitive* p = m ? std::get_if<Primitive>(&m->value) : nullptr;
    if (!p || p->type != PrimitiveType::Int32) return std::nullopt;
    return p->asInt32();
}

std::optional<std::vector<bool>> Record::getBoolArray(std::string_view name) const {
    const Member* m = find(name);
    const PrimitiveArray* a = m ? std::get_if<PrimitiveArray>(&m->value) : nullptr;
    if (!a || a->type != PrimitiveType::Boolean) return std::nullopt;
    return a->bools();
}

// Gives nullopt if a primitive type is not accepted, a value does not fit its member, or a Char is
// a surrogate half or above 0xFFFF; the partial output is then dropped.
std::optional<std::string> write(const Record& record) {
    Output out;
    out.byte(kHeader);
    out.i32(kRootId);
    out.i32(-1);  // header id: no remoting headers
    out.i32(1);   // version 1.0
    out.i32(0);
    out.byte(kLibrary);
    out.i32(kLibraryId);
    out.text(record.libraryName);
    out.byte(kClassWithMembersAndTypes);
    out.i32(kRootId);
    out.text(record.className);
    out.i32(static_cast<std::int32_t>(record.members.size()));
    for (const Member& m : record.members) out.text(m.name);
    for (const Member& m : record.members) out.byte(static_cast<std::uint8_t>(m.kind));
    for (const Member& m : record.members) {
        if (m.kind != MemberKind::Primitive && m.kind != MemberKind::PrimitiveArray) continue;
        if (!isPrimitiveType(static_cast<std::uint8_t>(m.primitive))) return std::nullopt;
        out.byte(static_cast<std::uint8_t>(m.primitive));
    }
    out.i32(kLibraryId);
    std::int32_t nextId = 3;
    std::vector<std::pair<std::int32_t, const PrimitiveArray*>> arrays;
    for (const Member& m : record.members)
        if (!writeValue(out, m, nextId, arrays)) return std::nullopt;
    // The queued arrays follow the class record, each under the id its reference was given. They
    // must precede the end marker, after which the reader accepts no bytes.
    for (const auto& [id, a] : arrays) {
        out.byte(kArraySinglePrimitive);
        out.i32(id);
        out.i32(static_cast<std::int32_t>(a->items.size()));
        out.byte(static_cast<std::uint8_t>(a->type));
        for (std::uint64_t item : a->items)
            if (!out.primitive({a->type, item, {}})) return std::nullopt;
    }
    out.byte(kMessageEnd);
    return out.take();
}

// The result holds its own copies, so the input need only last for the call. On failure the record
// is left as constructed and error says why.
ReadResult read(std::string_view bytes) { return Reader(bytes).run(); }

}  // namespace engine::nrbf
