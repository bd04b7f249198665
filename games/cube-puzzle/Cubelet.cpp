/*
 * Translates sticker directions and colours between enum values, names and world vectors.
 * BigCube's win test compares the direction and colour held by each Cubelet, while the names serve
 * parsing and the field dump.
 */
#include "games/cube-puzzle/Cubelet.h"

#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

namespace Game_25 {
namespace {

// Both tables are indexed by enum value, so their order must follow the enums in the header.
constexpr const char* kDirectionNames[] = {"Top", "Bottom", "North", "South", "West", "East", "None"};
constexpr const char* kColorNames[] = {"White", "Yellow", "Green", "Blue", "Orange", "Red", "Black"};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values other than EOF, hence the casts to unsigned
    // char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<CubeletDirection> parseCubeletDirection(std::string_view name) {
    for (int i = 0; i < 7; ++i)
        if (equalsIgnoringCase(name, kDirectionNames[i])) return static_cast<CubeletDirection>(i);
    return std::nullopt;
}

// A value outside 0 to 6 reads as "None" rather than running past the table.
const char* cubeletDirectionName(CubeletDirection d) {
    int i = static_cast<int>(d);
    return i >= 0 && i < 7 ? kDirectionNames[i] : "None";
}

const char* cubeletColorName(CubeletColors c) {
    int i = static_cast<int>(c);
    return i >= 0 && i < 7 ? kColorNames[i] : "Black";
}

engine::Vec3 directionVector(CubeletDirection d) {
    switch (d) {
        case CubeletDirection::Top: return engine::Vec3::up();
        case CubeletDirection::Bottom: return engine::Vec3::down();
        case CubeletDirection::North: return engine::Vec3::forward();
        case CubeletDirection::South: return engine::Vec3::back();
        case CubeletDirection::West: return engine::Vec3::left();
        case CubeletDirection::East: return engine::Vec3::right();
        case CubeletDirection::None: break;
    }
    return engine::Vec3::zero();
}

// The limit of 0.999 accepts vectors within about 2.5 degrees of an axis; length does not matter,
// and anything further off gives None.
CubeletDirection directionOf(engine::Vec3 v) {
    for (CubeletDirection d : kFaceDirections)
        if (engine::Vec3::dot(v.normalized(), directionVector(d)) > 0.999f) return d;
    return CubeletDirection::None;
}

void Cubelet::dumpFields(nlohmann::json& fields) const {
    fields["inPlay"] = inPlay;
    fields["direction"] = cubeletDirectionName(direction);
    fields["color"] = cubeletColorName(color);
}

}  // namespace Game_25
