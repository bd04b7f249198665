#pragma once
// The one app palette: warm creams, a soft ink navy, muted pastels and a few calm
// accents. Scenes take their colours from here so every toy sits in the same world.
#include <array>

#include "engine/math/color.h"

namespace engine::palette {

// Backgrounds
inline constexpr Color backgroundTop = Color::hex(0xFDF6EC);     // warm cream, top of light scenes
inline constexpr Color backgroundBottom = Color::hex(0xF2E4D4);  // soft sand, bottom of light scenes
inline constexpr Color nightTop = Color::hex(0x34406A);          // dusk blue, top of dark scenes
inline constexpr Color nightBottom = Color::hex(0x1D2440);       // deep navy, bottom of dark scenes
inline constexpr Color surface = Color::hex(0xFFFCF7);           // cards, panels and dialogs
inline constexpr Color surfaceSunken = Color::hex(0xEFE5DA);     // wells, tracks and empty slots

// Soft pastels for tiles, cards and pieces
inline constexpr Color rose = Color::hex(0xF5B5C0);
inline constexpr Color peach = Color::hex(0xF8C8A4);
inline constexpr Color butter = Color::hex(0xF6E09C);
inline constexpr Color mint = Color::hex(0xAFE0C4);
inline constexpr Color sky = Color::hex(0xAAD2F0);
inline constexpr Color lavender = Color::hex(0xCBBCF0);
inline constexpr Color sage = Color::hex(0xC6D8A8);
inline constexpr std::array<Color, 7> pastels = {rose, peach, butter, mint, sky, lavender, sage};

// Accents: buttons, highlights and things to touch
inline constexpr Color coral = Color::hex(0xF07A6A);   // primary action, hearts, warnings
inline constexpr Color teal = Color::hex(0x3FA8A2);    // secondary action, toggles on
inline constexpr Color sun = Color::hex(0xF5B940);     // stars, coins, rewards
inline constexpr Color berry = Color::hex(0xC45C8E);   // special pieces, bosses
inline constexpr Color ocean = Color::hex(0x4A8FD6);   // water, links, selection
inline constexpr Color leaf = Color::hex(0x6CC08E);    // success, growth, grass
inline constexpr std::array<Color, 6> accents = {coral, teal, sun, berry, ocean, leaf};

// Materials
inline constexpr Color woodLight = Color::hex(0xE3B47E);  // pale wood, early rings
inline constexpr Color woodDark = Color::hex(0xB57C4A);   // wood grain and late rings
inline constexpr Color woodBark = Color::hex(0x7A4E2D);   // bark and deep edges
inline constexpr Color metal = Color::hex(0xC9CED8);      // steel balls, pins and hinges
inline constexpr Color glass = Color::hex(0xDDEFFA);      // bubbles, bulbs and windows (use with alpha)

// Text
inline constexpr Color ink = Color::hex(0x3A3F5C);        // body text and icons on light backgrounds
inline constexpr Color inkMuted = Color::hex(0x7C8099);   // captions, hints and disabled labels
inline constexpr Color inkLight = Color::hex(0xFFFFFF);   // text on accents and dark scenes

// Light and shade
inline constexpr Color shadow = Color(0.14f, 0.11f, 0.26f, 0.30f);  // soft violet drop shadow, never black
inline constexpr Color highlight = Color(1.0f, 1.0f, 1.0f, 0.60f);  // gloss and rim light
inline constexpr Color outline = Color(0.23f, 0.25f, 0.36f, 0.55f); // thin strokes around pieces

// Colour `index` of the pastel cycle (tiles in a grid take consecutive indices).
constexpr Color pastel(int index) { return pastels[static_cast<size_t>(((index % 7) + 7) % 7)]; }
constexpr Color accent(int index) { return accents[static_cast<size_t>(((index % 6) + 6) % 6)]; }

// Mixes toward white or black by `amount` in [0, 1], keeping alpha.
constexpr Color lighten(Color c, float amount) { return Color::lerp(c, Color::white().withAlpha(c.a), amount); }
constexpr Color darken(Color c, float amount) { return Color::lerp(c, Color(0.10f, 0.08f, 0.18f, c.a), amount); }

}  // namespace engine::palette
