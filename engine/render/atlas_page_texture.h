#pragma once
// A texture that carries one glyph atlas page to the renderer. The page's pixels move
// into the texture and the atlas draws its new glyphs there, so a page is kept once.
#include <memory>

#include "engine/art/glyph_atlas.h"
#include "engine/render/texture.h"

namespace engine {

// Takes page `index` of `atlas` into a new texture holding every glyph so far.
inline TexturePtr adoptAtlasPage(GlyphAtlas& atlas, int index) {
    auto texture = std::make_shared<Texture>(Image(), FilterMode::Linear);
    atlas.movePageTo(index, texture->image());
    texture->markChanged();  // at its full size now: later changes are sent by region
    atlas.takeChanges(index);
    return texture;
}

// Whether `texture` is where `atlas` draws page `index` (it is not after a clear()).
inline bool holdsAtlasPage(const Texture& texture, const GlyphAtlas& atlas, int index) {
    return &atlas.page(index) == &texture.image();
}

// Keeps `texture` carrying page `index`. Returns true when it was made, or made again
// because the atlas was cleared, holding the whole page; otherwise marks it changed
// where the atlas drew new glyphs since, so only their cells go to the GPU.
inline bool followAtlasPage(TexturePtr& texture, GlyphAtlas& atlas, int index) {
    if (!texture || !holdsAtlasPage(*texture, atlas, index)) {
        texture = adoptAtlasPage(atlas, index);
        return true;
    }
    if (PixelRect changed = atlas.takeChanges(index); !changed.empty()) texture->markChanged(changed);
    return false;
}

}  // namespace engine
