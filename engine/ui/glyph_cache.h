#pragma once
// The UI's glyph atlas and the textures that carry its pages to the renderer. Text
// asks the atlas for quads; a page's pixels live in its texture, where the atlas draws
// new glyphs, and only their cells are marked changed (syncTextures() once per frame,
// before the renderer draws, catches any not yet marked).
#include <cstdint>
#include <vector>

#include "engine/art/glyph_atlas.h"
#include "engine/render/texture.h"

namespace engine {

class GlyphCache {
public:
    GlyphAtlas& atlas() { return atlas_; }
    // The texture of an atlas page (made when the page first appears).
    const TexturePtr& pageTexture(int page);
    void syncTextures();
    // Forgets every glyph; quads made before no longer hold.
    void clear();
    // Grows with every clear(), so cached quads know when they went stale.
    uint64_t generation() const { return generation_; }

private:
    GlyphAtlas atlas_;
    std::vector<TexturePtr> textures_;
    uint64_t generation_ = 0;
};

}  // namespace engine
