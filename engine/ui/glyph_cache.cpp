#include "engine/ui/glyph_cache.h"

namespace engine {

const TexturePtr& GlyphCache::pageTexture(int page) {
    while (static_cast<int>(textures_.size()) <= page) {
        int index = static_cast<int>(textures_.size());
        auto t = std::make_shared<Texture>(atlas_.page(index), FilterMode::Linear);
        t->name = "ui glyphs " + std::to_string(index);
        atlas_.takeChanges(index);  // the new texture holds every glyph so far
        textures_.push_back(std::move(t));
    }
    return textures_[static_cast<size_t>(page)];
}

void GlyphCache::syncTextures() {
    for (size_t i = 0; i < textures_.size(); ++i) {
        int page = static_cast<int>(i);
        if (page >= atlas_.pageCount()) continue;
        // Only the new glyphs' cells are copied, and only they are sent to the GPU.
        PixelRect changed = atlas_.takeChanges(page);
        if (changed.empty()) continue;
        textures_[i]->image().copyRegion(atlas_.page(page), changed);
        textures_[i]->markChanged(changed);
    }
}

void GlyphCache::clear() {
    atlas_.clear();
    textures_.clear();
    ++generation_;
}

}  // namespace engine
