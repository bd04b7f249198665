#include "engine/ui/glyph_cache.h"

#include "engine/render/atlas_page_texture.h"

namespace engine {

const TexturePtr& GlyphCache::pageTexture(int page) {
    static const TexturePtr none;
    if (page < 0 || page >= atlas_.pageCount()) return none;  // a quad from before a clear
    if (static_cast<int>(textures_.size()) <= page) textures_.resize(static_cast<size_t>(page) + 1);
    TexturePtr& t = textures_[static_cast<size_t>(page)];
    // A new page, or one the atlas started again after a clear behind the cache's back.
    if (!t || !holdsAtlasPage(*t, atlas_, page)) {
        t = adoptAtlasPage(atlas_, page);
        t->name = "ui glyphs " + std::to_string(page);
    }
    return t;
}

void GlyphCache::syncTextures() {
    for (size_t i = 0; i < textures_.size(); ++i) {
        int page = static_cast<int>(i);
        if (page >= atlas_.pageCount() || !textures_[i]) continue;
        if (!holdsAtlasPage(*textures_[i], atlas_, page)) {
            pageTexture(page);
        } else if (PixelRect changed = atlas_.takeChanges(page); !changed.empty()) {
            // The atlas drew the new glyphs into the texture; only their cells go to the GPU.
            textures_[i]->markChanged(changed);
        }
    }
}

void GlyphCache::clear() {
    atlas_.clear();
    textures_.clear();
    ++generation_;
}

}  // namespace engine
