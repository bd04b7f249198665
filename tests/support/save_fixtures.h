#pragma once
// Save records as .NET's BinaryFormatter writes them (checked byte for byte against a
// real one): the four arcade games' records and two with every other kind of member.
#include <cctype>
#include <string>

#include "engine/services/nrbf.h"

namespace fixtures {

// Bytes from hex digits; spaces are for reading only.
inline std::string hex(const std::string& digits) {
    std::string out;
    int high = -1;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

// A string shorter than 128 bytes with its one-byte length.
inline std::string text(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

// Root id 1, header id -1, version 1.0.
inline std::string header() { return hex("00 01000000 ffffffff 01000000 00000000"); }
// Library id 2 with the default name.
inline std::string library() {
    return hex("0c 02000000") + text("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}
inline constexpr std::size_t kPrefixSize = 17 + 76;

// Class id 1 with its name and member count.
inline std::string classStart(const std::string& name, int members) {
    return header() + library() + hex("05 01000000") + text(name) + std::string(1, static_cast<char>(members)) +
           hex("000000");
}

inline std::string game1() {
    return classStart("Game_1.GameData", 3) + text("isGameStartedFirstTime") + text("isMusicOn") + text("hiScore") +
           hex("00 00 00"          // three primitives
               "01 01 08"          // bool, bool, int
               "02000000"          // library
               "00 01 40e20100"    // false, true, 123456
               "0b");
}
inline engine::nrbf::Record game1Record() {
    engine::nrbf::Record r;
    r.className = "Game_1.GameData";
    r.addBool("isGameStartedFirstTime", false).addBool("isMusicOn", true).addInt32("hiScore", 123456);
    return r;
}

inline std::string game2Members() {
    return classStart("Game_2.GameData", 8) + text("isGameStartedFirstTime") + text("isMusicOn") + text("hiScore") +
           text("points") + text("textureStyle") + text("textureUnlocked") + text("canShowAds") + text("showRate") +
           hex("00 00 00 00 00 07 00 00"   // the array is a primitive array
               "01 01 08 08 08 01 01 01"   // of bool
               "02000000");
}
inline std::string game2() {
    return game2Members() + hex("00 01 2f000000 04000000 02000000"
                                "09 03000000"                          // reference to object 3
                                "01 00"
                                "0f 03000000 04000000 01 01 00 01 00"  // object 3: bool[4]
                                "0b");
}
inline engine::nrbf::Record game2Record() {
    engine::nrbf::Record r;
    r.className = "Game_2.GameData";
    r.addBool("isGameStartedFirstTime", false).addBool("isMusicOn", true).addInt32("hiScore", 47);
    r.addInt32("points", 4).addInt32("textureStyle", 2).addBoolArray("textureUnlocked", {{true, false, true, false}});
    r.addBool("canShowAds", true).addBool("showRate", false);
    return r;
}

inline std::string game2NullArray() {
    return game2Members() + hex("00 01 00000000 00000000 00000000 0a 01 01 0b");
}
inline engine::nrbf::Record game2NullArrayRecord() {
    engine::nrbf::Record r;
    r.className = "Game_2.GameData";
    r.addBool("isGameStartedFirstTime", false).addBool("isMusicOn", true).addInt32("hiScore", 0);
    r.addInt32("points", 0).addInt32("textureStyle", 0).addBoolArray("textureUnlocked", std::nullopt);
    r.addBool("canShowAds", true).addBool("showRate", true);
    return r;
}

inline std::string game3() {
    return classStart("Game_3.GameData", 7) + text("isGameStartedFirstTime") + text("isMusicOn") +
           text("fbBtnClicked") + text("twitterBtnClicked") + text("bestScore") + text("lastScore") +
           text("achievements") +
           hex("00 00 00 00 00 00 07"
               "01 01 01 01 08 08 01"
               "02000000"
               "00 00 00 01 1e000000 ffffffff 09 03000000"
               "0f 03000000 05000000 01 00 01 00 00 01"
               "0b");
}
inline engine::nrbf::Record game3Record() {
    engine::nrbf::Record r;
    r.className = "Game_3.GameData";
    r.addBool("isGameStartedFirstTime", false).addBool("isMusicOn", false).addBool("fbBtnClicked", false);
    r.addBool("twitterBtnClicked", true).addInt32("bestScore", 30).addInt32("lastScore", -1);
    r.addBoolArray("achievements", {{false, true, false, false, true}});
    return r;
}

inline std::string game4() {
    return classStart("Game_4.GameData", 8) + text("isGameStartedFirstTime") + text("isMusicOn") + text("hiScore") +
           text("coins") + text("canShowAds") + text("showRate") + text("skinUnlocked") + text("selectedSkin") +
           hex("00 00 00 00 00 00 07 00"
               "01 01 08 08 01 01 01 08"
               "02000000"
               "00 01 0c000000 64000000 01 01 09 03000000 03000000"
               "0f 03000000 0a000000 01 01 00 00 01 00 00 00 00 00 00"
               "0b");
}
inline engine::nrbf::Record game4Record() {
    engine::nrbf::Record r;
    r.className = "Game_4.GameData";
    r.addBool("isGameStartedFirstTime", false).addBool("isMusicOn", true).addInt32("hiScore", 12);
    r.addInt32("coins", 100).addBool("canShowAds", true).addBool("showRate", true);
    r.addBoolArray("skinUnlocked", {{true, false, false, true, false, false, false, false, false, false}});
    r.addInt32("selectedSkin", 3);
    return r;
}

// string name, none; double d; float f; long l; char c; byte b; sbyte sb; short s;
// ushort us; uint ui; ulong ul; int[] ints; decimal dec; TimeSpan ts; DateTime dt;
// object boxed, boxedText, boxedArray.
inline std::string mixedMembers() {
    return classStart("Extra.Mixed", 19) + text("name") + text("none") + text("d") + text("f") + text("l") + text("c") +
           text("b") + text("sb") + text("s") + text("us") + text("ui") + text("ul") + text("ints") + text("dec") +
           text("ts") + text("dt") + text("boxed") + text("boxedText") + text("boxedArray") +
           hex("01 01 00 00 00 00 00 00 00 00 00 00 07 00 00 00 02 02 02"
               "06 0b 09 03 02 0a 07 0e 0f 10 08 05 0c 0d"
               "02000000");
}
inline std::string mixed() {
    return mixedMembers() +
           hex("06 03000000 06 68c3a96c6c6f"  // "héllo"
               "0a"                           // null
               "000000000000f83f 000010c0 fdffffffffffffff c3a9 c8 fb d4fe 60ea 00286bee 000008c5a1d8ccf9"
               "09 04000000"
               "06 3132 2e33 3435"             // decimal as text
               "8096980000000000 80003b6d308fd748"
               "08 08 07000000"               // boxed int
               "06 05000000 01 78"
               "09 06000000"
               "0f 04000000 02000000 08 01000000 ffffffff"
               "0f 06000000 01000000 07 0200"
               "0b");
}

// name and boxedText are one string object, written once and then referenced.
inline std::string sharedString() {
    return mixedMembers() + hex("06 03000000 04 73616d65"
                                "0a"
                                "0000000000000000 00000000 0000000000000000 00 00 00 0000 0000 00000000 0000000000000000"
                                "0a"
                                "01 30"
                                "0000000000000000 0000000000000000"
                                "0a 09 03000000 0a"
                                "0b");
}

}  // namespace fixtures
