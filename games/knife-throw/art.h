#pragma once
// The knife game's pictures and sounds, all made in code: the pictures once per build (kept
// in the art cache between runs), the sounds once per run.
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "games/knife-throw/circle_templates.h"

namespace Knife::art {

// The calm dark backdrop of both scenes.
engine::SpritePtr background();

// Target circles: the plain and the blue-stained wood, and each boss's own look. All are
// the same size, so one collider radius (in the sprite's units) fits them all.
engine::SpritePtr woodCircle();
engine::SpritePtr blueWoodCircle();
engine::SpritePtr bossCircle(BossLook look);
float circleRadius();

engine::SpritePtr apple();

struct KnifeLook {
    std::string name;
    engine::SpritePtr sprite;
    // The knife's outline as a stack of boxes in its own units, fitted to the drawn pixels.
    std::vector<engine::Rect> body;
};
// Every knife of the shop, the free default first.
const std::vector<KnifeLook>& knives();

// Particle textures.
engine::TexturePtr splinter(bool blue);
engine::TexturePtr appleBit();
engine::TexturePtr spark();

// Interface pictures (white where a tint colours them).
engine::SpritePtr knifeIcon();
engine::SpritePtr stageDot();
engine::SpritePtr bossDot();
engine::SpritePtr appleIcon();
engine::SpritePtr panel();
// A flat rounded plate for banners (sliced, no shadow margin).
engine::SpritePtr plate();
// A white rounded tile (sliced), tinted by its image colour.
engine::SpritePtr tile();
// A glowing outline around a chosen tile (sliced).
engine::SpritePtr selectFrame();
engine::SpritePtr pill(engine::Color color);
// A sliding switch, off (knob left on a dark track) or on (knob right on teal).
engine::SpritePtr switchLook(bool on);
enum class Glyph { Play, Shop, Settings, Restart, Home, Share, Gift, Close, Star, Crown };
engine::SpritePtr roundButton(engine::Color color, Glyph glyph);
engine::SpritePtr glyph(Glyph glyph, engine::Color color);
engine::SpritePtr glow();
engine::SpritePtr banner(engine::Color color);

struct Sounds {
    engine::ClipPtr throwKnife, woodHit, lastHit, knifeHit, appleHit, button, unlock, roulette, confirm, locked,
        gift, bossStart[3], bossEnd[3];
};
const Sounds& sounds();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Knife::art
