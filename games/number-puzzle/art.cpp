/*
 * Makes the number tray's meshes, wood and felt materials and two sounds in code. Each public
 * function keeps its result in a local static, so the work happens on the first call and later
 * calls return the same object.
 */
#include "games/number-puzzle/art.h"

#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"

namespace Game_27::art {

namespace {

using engine::Color;
namespace palette = engine::palette;

// Repeat lets the grain run on where a mesh's texture coordinates go past 1, instead of smearing
// the last pixel.
engine::TexturePtr woodTexture(const char* name, engine::WoodStyle style, int size) {
    engine::Image image(size, size);
    engine::fillImage(image, engine::woodGrain(style, 8.0f));
    return kit::textureFromImage(std::move(image), name, engine::WrapMode::Repeat);
}

}  // namespace

// The materials are handed out as shared pointers. NumberPuzzle's glow() writes to the held
// block's material, so blocks that used blockWood directly would all light up together; each needs
// its own copy.
const Looks& looks() {
    static const Looks l = [] {
        Looks x;
        x.block = engine::meshes::roundedBox({0.96f, 0.5f, 0.96f}, 0.09f, 4);
        x.block->name = "PuzzleBlock";
        engine::WoodStyle pale;
        pale.light = palette::lighten(palette::woodLight, 0.25f);
        pale.dark = palette::lighten(palette::woodDark, 0.2f);
        pale.ringSpacing = 11.0f;
        pale.seed = 7;
        x.blockWood = engine::Material::lit(Color::white());
        x.blockWood->texture = woodTexture("BlockWood", pale, 256);
        x.blockWood->specular = {0.22f, 0.2f, 0.18f, 1};
        x.blockWood->shininess = 24.0f;
        x.blockWood->rim = 0.4f;
        x.blockWood->name = "BlockWood";

        // One unit in each direction, so an object's scale is the rail's size; the rounding
        // stretches with it.
        x.frameRail = engine::meshes::roundedBox({1, 1, 1}, 0.08f, 3);
        x.frameRail->name = "TrayRail";
        engine::WoodStyle deep;
        // The frame's light tone is the plain woodDark, while the blocks' dark tone is a lightened
        // one, so the blocks stand out against the frame.
        deep.light = palette::woodDark;
        deep.dark = palette::woodBark;
        deep.seed = 3;
        x.frameWood = engine::Material::lit(Color::white());
        x.frameWood->texture = woodTexture("FrameWood", deep, 256);
        x.frameWood->specular = {0.3f, 0.26f, 0.22f, 1};
        x.frameWood->shininess = 40.0f;
        x.frameWood->name = "FrameWood";

        x.floor = engine::meshes::cube({1, 1, 1});
        engine::Image cloth(128, 128);
        engine::fillImage(cloth, engine::speckle(Color::hex(0x2F6B63), Color::hex(0x3B7D74), 4.0f, 0.6f, 1.2f, 5));
        // The 128 pixel cloth repeats three times each way, which keeps the speckle fine from a
        // small image.
        x.felt = kit::tiledMaterial(std::move(cloth), "Felt", {3, 3}, "Felt");
        return x;
    }();
    return l;
}

const engine::ClipPtr& knockSound() {
    static const engine::ClipPtr clip = engine::synth::woodKnock(2);
    return clip;
}

const engine::ClipPtr& pickSound() {
    static const engine::ClipPtr clip = engine::synth::click(engine::synth::ClickStyle::PushButton, 1);
    return clip;
}

}  // namespace Game_27::art
