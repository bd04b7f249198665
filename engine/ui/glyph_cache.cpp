#include "engine/ui/glyph_cache.h"

#include "engine/render/atlas_page_texture.h"

namespace engine {

const TexturePtr& GlyphCache::pageTexture(int page) {
    static const TexturePtr none;
    if (page < 0 || page >= atlas_.pageCount()) return none;  // a quad from before a clear
    if (static_cast<int>(textures_.size()) <= page) textures_.resize(static_cast<size_t>(page) + 1);
    TexturePtr& t = textures_[static_cast<size_t>(page)];
    if (followAtlasPage(t, atlas_, page)) t->name = "ui glyphs " + std::to_string(page);
    return t;
}

void GlyphCache::syncTextures() {
    // Pages whose quads were drawn are up to date already; this catches glyphs added after.
    for (size_t i = 0; i < textures_.size(); ++i)
        if (textures_[i]) pageTexture(static_cast<int>(i));
}

void GlyphCache::clear() {
    atlas_.clear();
    textures_.clear();
    ++generation_;
}

}  // namespace engine
