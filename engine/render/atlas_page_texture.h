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

}  // namespace engine
