#pragma once
// One sticker of a small cube: the flat coloured face that the player sees and touches.
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace Game_25 {

// The world direction a sticker faces.
enum class CubeletDirection { Top = 0, Bottom = 1, North = 2, South = 3, West = 4, East = 5, None = 6 };

enum class CubeletColors { White = 0, Yellow = 1, Green = 2, Blue = 3, Orange = 4, Red = 5, Black = 6 };

// The six directions a sticker can face, Top to East.
inline constexpr CubeletDirection kFaceDirections[] = {CubeletDirection::Top,   CubeletDirection::Bottom,
                                                       CubeletDirection::North, CubeletDirection::South,
                                                       CubeletDirection::West,  CubeletDirection::East};

// "Top" ... "East" and "None", matched ignoring case; nothing for any other text.
std::optional<CubeletDirection> parseCubeletDirection(std::string_view name);
const char* cubeletDirectionName(CubeletDirection d);
const char* cubeletColorName(CubeletColors c);
// The unit vector a direction points along (zero for None).
engine::Vec3 directionVector(CubeletDirection d);
// The direction a world vector points along, when it is (within rounding) one of the six.
CubeletDirection directionOf(engine::Vec3 v);

class Cubelet : public engine::Component {
public:
    // On the outside of the big cube and part of the game; only construction sets it.
    bool inPlay = false;
    // The world direction the sticker faces now; every layer turn updates it.
    CubeletDirection direction = CubeletDirection::None;
    // Fixed at construction.
    CubeletColors color = CubeletColors::Black;

    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_25
