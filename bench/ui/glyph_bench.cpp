#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/art/font.h"
#include "engine/ui/glyph_cache.h"

using namespace engine;

namespace {

// A letter new to the UI's glyph page on its way to the GPU: rasterised into the atlas,
// copied into the page's texture, and packed as the GL renderer packs the changed pixels
// for glTexSubImage2D (premultiplied, rows tight). Every iteration adds a glyph not seen
// before (another letter or size); a full page starts over, outside the timing.
void BM_NewGlyphToPageTexture(benchmark::State& state) {
    const Font* font = systemFont(FontWeight::Regular);
    if (!font) {
        state.SkipWithError("DejaVu Sans is required");
        return;
    }
    GlyphCache cache;
    auto start = [&] {
        cache.atlas().glyph(*font, font->glyphFor(U'@'), 48);
        cache.pageTexture(0);
    };
    start();
    int next = 0;
    size_t sent = 0;
    for (auto _ : state) {
        char32_t letter = static_cast<char32_t>(33 + next % 94);
        int bucket = 12 + next / 94;
        ++next;
        const AtlasGlyph& g = cache.atlas().glyph(*font, font->glyphFor(letter), bucket);
        const TexturePtr& page = cache.pageTexture(0);
        uint64_t version = page->version();
        cache.syncTextures();
        std::vector<uint8_t> bytes = page->image().premultipliedBytes(page->changedSince(version));
        sent += bytes.size();
        benchmark::DoNotOptimize(bytes.data());
        if (g.page > 0 || bucket > 40) {
            state.PauseTiming();
            cache.clear();
            start();
            next = 0;
            state.ResumeTiming();
        }
    }
    state.counters["bytes_sent"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewGlyphToPageTexture)->Unit(benchmark::kMicrosecond);

}  // namespace
