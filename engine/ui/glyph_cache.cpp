#include "engine/ui/glyph_cache.h"

namespace engine {

const TexturePtr& GlyphCache::pageTexture(int page) {
    while (static_cast<int>(textures_.size()) <= page) {
        int index = static_cast<int>(textures_.size());
        auto t = std::make_shared<Texture>(atlas_.page(index), FilterMode::Linear);
        t->name = "ui glyphs " + std::to_string(index);
        textures_.push_back(std::move(t));
        revisions_.push_back(atlas_.pageRevision(index));
    }
    return textures_[static_cast<size_t>(page)];
}

void GlyphCache::syncTextures() {
    for (size_t i = 0; i < textures_.size(); ++i) {
        int page = static_cast<int>(i);
        if (page >= atlas_.pageCount() || atlas_.pageRevision(page) == revisions_[i]) continue;
        textures_[i]->image() = atlas_.page(page);
        textures_[i]->markChanged();
        revisions_[i] = atlas_.pageRevision(page);
    }
}

void GlyphCache::clear() {
    atlas_.clear();
    textures_.clear();
    revisions_.clear();
    ++generation_;
}

}  // namespace engine
