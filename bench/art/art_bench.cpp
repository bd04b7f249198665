// Scene builds paint their sprites and lay out their labels on load; these keep that cheap.
#include <benchmark/benchmark.h>

#include "engine/art/glyph_atlas.h"
#include "engine/art/paint.h"
#include "engine/art/sprite_art.h"
#include "engine/art/text_layout.h"

namespace {

using namespace engine;

// Ends in two characters beyond ASCII, written as UTF-8 bytes, so multi-byte decoding is part of
// both text benchmarks.
const char* kParagraph =
    "Pop every bubble on the sheet, one at a time or with a whole hand. When the last one goes, a fresh "
    "sheet rolls in a moment later. Caf\xC3\xA9 \xE2\x99\xA5";

void BM_FillCircle256(benchmark::State& state) {
    // Made once outside the loop, so the figure covers the fill and not the allocation; later
    // passes paint over the same circle.
    Image img(256, 256);
    Shape s = Shape::circle({128, 128}, 110);
    for (auto _ : state) {
        fillShape(img, s, Color(0.5f, 0.7f, 0.9f, 1));
        benchmark::DoNotOptimize(img.data());
    }
}
BENCHMARK(BM_FillCircle256);

void BM_GlossyTile128(benchmark::State& state) {
    // The call makes its own result inside the loop, so that work counts here, unlike in the
    // circle fill.
    for (auto _ : state) benchmark::DoNotOptimize(glossyTile(128, 128, palette::mint, 24));
}
BENCHMARK(BM_GlossyTile128);

void BM_WoodDisc256(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(woodDisc(256, 3));
}
BENCHMARK(BM_WoodDisc256);

void BM_LayoutParagraph(benchmark::State& state) {
    const Font* f = systemFont();
    // The font is dereferenced below, so a machine without one reports an error and leaves before
    // the loop.
    if (!f) {
        state.SkipWithError("no font");
        return;
    }
    TextStyle s{.size = 24, .align = TextAlign::Center};
    for (auto _ : state) benchmark::DoNotOptimize(layoutText(*f, kParagraph, s, {400, 300}));
}
BENCHMARK(BM_LayoutParagraph);

void BM_ParagraphQuadsWarmAtlas(benchmark::State& state) {
    const Font* f = systemFont();
    if (!f) {
        state.SkipWithError("no font");
        return;
    }
    GlyphAtlas atlas;
    TextLayout l = layoutText(*f, kParagraph, {.size = 24}, {400, 300});
    // This untimed call meets the paragraph's glyphs first, leaving the loop to measure an atlas
    // that has already seen them.
    atlas.quads(*f, l);
    for (auto _ : state) benchmark::DoNotOptimize(atlas.quads(*f, l));
}
BENCHMARK(BM_ParagraphQuadsWarmAtlas);

}  // namespace
