#pragma once
// The pieces both knife scenes share: camera and backdrop, the effect player, the shop,
// the settings panel, the banner and the fader, plus small UI helpers.
#include <functional>
#include <string>

#include "engine/math/color.h"
#include "games/knife-throw/art.h"

namespace engine {
class Button;
class GameObject;
class TextView;
class World;
}  // namespace engine

namespace Knife::panels {

inline constexpr engine::Color kGold = engine::Color::hex(0xFFC94A);
inline constexpr engine::Color kText = engine::Color::hex(0xF4F1EA);
inline constexpr engine::Color kMuted = engine::Color::hex(0x9AA3C2);
inline constexpr engine::Color kCoral = engine::Color::hex(0xF07A6A);
inline constexpr engine::Color kTeal = engine::Color::hex(0x3FA8A2);
inline constexpr engine::Color kBerry = engine::Color::hex(0xC45C8E);

void addCameraAndBackdrop(engine::World& world);
void addSoundManager(engine::World& world);
void addShop(engine::World& world);
void addSettings(engine::World& world);
void addToast(engine::World& world);
void addFader(engine::World& world);

engine::TextView* label(engine::World& world, const std::string& name, engine::GameObject* parent, const std::string& text,
                        float size, engine::Color color, bool bold = true);
engine::Button* roundButton(engine::World& world, const std::string& name, engine::GameObject* parent, engine::Color color,
                            art::Glyph glyph, std::function<void()> press);
engine::Button* pillButton(engine::World& world, const std::string& name, engine::GameObject* parent, engine::Color color,
                           const std::string& text, std::function<void()> press);
// An apple and the balance beside it, top right; returns the number label.
engine::TextView* appleCounter(engine::World& world, engine::GameObject* canvas);

}  // namespace Knife::panels
