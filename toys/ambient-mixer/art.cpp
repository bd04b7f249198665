/*
 * Builds the mixer's sounds and pictures in code. The channel list, the loops and the looks each
 * sit in a function-local static, so the first call does the work and later calls return the same
 * object. A loop is synthesised, folded at its wrap by crossfadeWrap, then scaled by a gain shared
 * with the others, while pictures are painted from shapes and wrapped as sprites. One index ties
 * it together: entry i of the channel list, the loops and the icons must mean the same channel, so
 * a reordering has to touch them all.
 */
#include "toys/ambient-mixer/art.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"

namespace Game_16::art {

using namespace engine;

const std::array<Channel, kChannels>& channels() {
    // A start volume of 0 still belongs to a playing loop, just an unheard one; sea, rain and bird
    // are what the listener hears first.
    static const std::array<Channel, kChannels> c = {{
        {"Sea", Color::hex(0x4A8FD6), 0.6f},
        {"Rain", Color::hex(0x7C9CC8), 0.35f},
        {"Fire", Color::hex(0xF08A4B), 0.0f},
        {"River", Color::hex(0x3FA8A2), 0.0f},
        {"Bird", Color::hex(0x6CC08E), 0.3f},
        {"Star", Color::hex(0x9C8FE0), 0.0f},
        {"Keyboard", Color::hex(0xA8A0B8), 0.0f},
    }};
    return c;
}

std::vector<float> crossfadeWrap(const std::vector<float>& in, int channels, int fadeFrames) {
    // Checked before the division below; the input comes back unchanged, as it does when there is
    // too little audio to fade.
    if (channels <= 0) return in;
    const int frames = static_cast<int>(in.size()) / channels;
    // The quarter limit keeps the faded head and the removed tail well apart. With 1000 frames and
    // a request for 300, fade is 250 and 750 frames are kept; with fewer than 4 frames it is 0 and
    // nothing is faded.
    const int fade = std::min(fadeFrames, frames / 4);
    if (fade <= 0) return in;
    const int outFrames = frames - fade;
    std::vector<float> out(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(outFrames) * channels);
    for (int i = 0; i < fade; ++i) {
        // The half-frame offset keeps the weights symmetric. With a fade of 2, w is 22.5 and then
        // 67.5 degrees, so rise goes 0.38, 0.92 and fall goes 0.92, 0.38; their squares add up to
        // 1 at each step, which is what holds the power level.
        const double w = (static_cast<double>(i) + 0.5) / fade * (kPi * 0.5);
        const float rise = static_cast<float>(std::sin(w)), fall = static_cast<float>(std::cos(w));
        for (int c = 0; c < channels; ++c) {
            const size_t head = static_cast<size_t>(i) * channels + c;
            // The tail starts at the first dropped frame. At i = 0 the output is nearly that
            // frame, the natural successor of the last kept one, and by the end of the fade it is
            // nearly the original head, which leads into the untouched frames after it.
            const size_t tail = static_cast<size_t>(outFrames + i) * channels + c;
            out[head] = in[head] * rise + in[tail] * fall;
        }
    }
    return out;
}

const std::vector<ClipPtr>& loops() {
    static const std::vector<ClipPtr> made = [] {
        using synth::Ambience;
        // Same order as channels(), since position is the only link between a sound and its label,
        // colour and slider.
        const Ambience kinds[kChannels] = {Ambience::Sea,   Ambience::Rain,         Ambience::Fire,          Ambience::River,
                                           Ambience::Birds, Ambience::NightInsects, Ambience::KeyboardTyping};
        std::vector<std::vector<float>> raw;
        std::vector<std::string> names;
        for (Ambience k : kinds) {
            ClipPtr c = synth::ambientLoop(k);
            // The code below assumes two samples per frame. A loop that is absent or not stereo
            // becomes an empty entry instead of being skipped, so later loops keep their index.
            if (!c || c->channels != 2) {
                raw.emplace_back();
                names.emplace_back("silence");
                continue;
            }
            raw.push_back(crossfadeWrap(c->samples, 2, static_cast<int>(kCrossfadeSeconds * c->sampleRate)));
            names.push_back(c->name);
        }
        // All seven at once, each wrapping at its own length, over the longest loop's
        // length twice: the loudest moment sets one gain for all, so the balance between
        // channels stays the synthesis kit's.
        size_t longest = 0;
        for (const auto& s : raw) longest = std::max(longest, s.size() / 2);
        float peak = 0;
        for (size_t f = 0; f < 2 * longest; ++f)
            for (int ch = 0; ch < 2; ++ch) {
                float sum = 0;
                // Each loop wraps by its own frame count: with loops of 3 and 5 frames, frame 7
                // reads frame 1 of the first and frame 2 of the second. Empty entries must be
                // passed over, as their length would be a zero divisor.
                for (const auto& s : raw)
                    if (!s.empty()) sum += s[(f % (s.size() / 2)) * 2 + static_cast<size_t>(ch)];
                peak = std::max(peak, std::fabs(sum));
            }
        // Only ever turns the mix down. A peak of 1.4 gives a gain of 0.5, while a peak of 0.5
        // leaves the samples as they are.
        const float gain = peak > kMixPeak ? kMixPeak / peak : 1.0f;
        std::vector<ClipPtr> clips;
        for (size_t i = 0; i < raw.size(); ++i) {
            // The samples are moved out, so raw can't be read for this channel afterwards; the
            // peak had to be measured first.
            std::vector<float> s = std::move(raw[i]);
            if (s.empty()) s.assign(2 * 4800, 0.0f);  // a tenth of a second of silence
            for (float& v : s) v *= gain;
            clips.push_back(makeClip(names[i], 2, std::move(s)));
        }
        return clips;
    }();
    return made;
}

namespace {

// Wraps a finished image as a sprite with its own texture. The name is copied to the texture
// before it is moved into the sprite, so those two steps can't be swapped. The border gives the
// edge widths that stay unstretched when the sprite is drawn sliced.
SpritePtr spriteOf(Image image, std::string name, float pixelsPerUnit = 100.0f, Vec4 border = {}) {
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->name = name;
    auto sprite = Sprite::whole(texture, pixelsPerUnit);
    sprite->name = std::move(name);
    sprite->border = border;
    return sprite;
}

// Each channel's picture, white on clear, in a square of n pixels.
void paintChannel(Image& img, int index) {
    // Measurements are fractions of the width, so the pictures scale with the image. Y grows
    // downwards: a tip at c.y minus something is above c.
    const float n = static_cast<float>(img.width());
    const Color ink = Color::white();
    const float w = n * 0.07f;
    switch (index) {
        case 0:  // sea: two rolling waves
            // Each wave is 25 points joined by 24 capsules, whose round ends fill the bends. The
            // curve runs through one and a half periods, around 0.42 and 0.64 of the height.
            for (int k = 0; k < 2; ++k) {
                std::vector<Vec2> pts;
                for (int i = 0; i <= 24; ++i) {
                    const float x = n * (0.12f + 0.76f * i / 24.0f);
                    pts.push_back({x, n * (0.42f + 0.22f * k) + std::sin(i / 24.0f * 2 * kPi * 1.5f) * n * 0.07f});
                }
                for (size_t i = 1; i < pts.size(); ++i) fillShape(img, Shape::capsule(pts[i - 1], pts[i], w * 0.5f), ink);
            }
            break;
        case 1:  // rain: three drops
            for (int k = 0; k < 3; ++k) {
                const Vec2 c{n * (0.28f + 0.22f * k), n * (0.5f + (k == 1 ? -0.1f : 0.08f))};
                Shape drop = Shape::circle(c, n * 0.09f)
                                 .unite(Shape::polygon({{c.x - n * 0.085f, c.y - n * 0.02f}, {c.x, c.y - n * 0.22f},
                                                        {c.x + n * 0.085f, c.y - n * 0.02f}}));
                fillShape(img, drop, ink);
            }
            break;
        case 2: {  // fire: a tall flame with two small tongues beside it
            // The triangle's lower corners lie 0.97 r out and 0.25 r up, about 1.00 r from the
            // centre, so they meet the circle's edge without a step. The tip leans right by 0.15
            // r.
            auto tongue = [&](Vec2 base, float r, float height) {
                return Shape::circle(base, r).unite(Shape::polygon(
                    {{base.x - r * 0.97f, base.y - r * 0.25f}, {base.x + r * 0.15f, base.y - height}, {base.x + r * 0.97f, base.y - r * 0.25f}}));
            };
            fillShape(img, tongue({n * 0.5f, n * 0.64f}, n * 0.19f, n * 0.52f), ink);
            fillShape(img, tongue({n * 0.3f, n * 0.7f}, n * 0.1f, n * 0.28f), ink.withAlpha(0.85f));
            fillShape(img, tongue({n * 0.7f, n * 0.7f}, n * 0.1f, n * 0.3f), ink.withAlpha(0.85f));
            // Painted last, as a dark translucent core over the large flame.
            fillShape(img, tongue({n * 0.5f, n * 0.7f}, n * 0.08f, n * 0.22f), Color(0.4f, 0.2f, 0.1f, 0.35f));
            break;
        }
        case 3:  // river: three gentle lines
            for (int k = 0; k < 3; ++k) {
                std::vector<Vec2> pts;
                for (int i = 0; i <= 20; ++i) {
                    const float x = n * (0.15f + 0.7f * i / 20.0f);
                    // Adding k to the phase shifts each line against the one above, so the three
                    // don't run parallel.
                    pts.push_back({x, n * (0.32f + 0.18f * k) + std::sin(i / 20.0f * 2 * kPi + k) * n * 0.04f});
                }
                for (size_t i = 1; i < pts.size(); ++i)
                    fillShape(img, Shape::capsule(pts[i - 1], pts[i], w * 0.4f), ink.withAlpha(1.0f - 0.2f * k));
            }
            break;
        case 4: {  // bird: a little round bird on a twig
            const Vec2 c{n * 0.47f, n * 0.48f};
            fillShape(img, Shape::ellipse(c, {n * 0.22f, n * 0.17f}), ink);
            fillShape(img, Shape::circle({c.x + n * 0.17f, c.y - n * 0.13f}, n * 0.11f), ink);
            fillShape(img, Shape::polygon({{c.x + n * 0.26f, c.y - n * 0.17f}, {c.x + n * 0.37f, c.y - n * 0.12f},
                                           {c.x + n * 0.26f, c.y - n * 0.09f}}),
                      ink);
            fillShape(img, Shape::polygon({{c.x - n * 0.18f, c.y - n * 0.02f}, {c.x - n * 0.36f, c.y - n * 0.16f},
                                           {c.x - n * 0.3f, c.y + n * 0.04f}}),
                      ink);
            fillShape(img, Shape::capsule({n * 0.18f, n * 0.74f}, {n * 0.82f, n * 0.7f}, w * 0.4f), ink.withAlpha(0.8f));
            break;
        }
        case 5:  // star: a night star and a small one
            fillShape(img, Shape::star({n * 0.45f, n * 0.52f}, n * 0.3f, n * 0.13f, 5, 0), ink);
            fillShape(img, Shape::star({n * 0.78f, n * 0.24f}, n * 0.1f, n * 0.045f, 4, 0), ink);
            break;
        // Takes index 6, and would also take an index outside the list.
        default: {  // keyboard: a board of keys
            const Rect board{n * 0.12f, n * 0.3f, n * 0.76f, n * 0.42f};
            strokeShape(img, Shape::roundedRect(board, n * 0.06f), w * 0.6f, ink);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 5; ++c)
                    fillShape(img, Shape::roundedRect({board.x + n * (0.07f + 0.13f * c), board.y + n * (0.07f + 0.11f * r),
                                                       n * 0.09f, n * 0.07f},
                                                      n * 0.015f),
                              ink);
            // The space bar runs from 0.29 to 0.71 of the width, so it is centred under the keys.
            fillShape(img, Shape::roundedRect({board.x + n * 0.17f, board.y + n * 0.3f, n * 0.42f, n * 0.06f}, n * 0.015f),
                      ink);
            break;
        }
    }
}

}  // namespace

const Looks& looks() {
    static const Looks l = [] {
        Looks m;
        Image back(64, 256);
        verticalGradient(back, Color::hex(0x2F3A66), Color::hex(0x151B33));
        m.backdrop = spriteOf(std::move(back), "MixerBackdrop", 16.0f);

        Image card(128, 128);
        fillShape(card, Shape::roundedRect({4, 4, 120, 120}, 40), Color(1, 1, 1, 0.09f));
        strokeShape(card, Shape::roundedRect({4, 4, 120, 120}, 40), 2.0f, Color(1, 1, 1, 0.14f));
        // The rounded corner ends 4 + 40 = 44 pixels in, so a border of 48 keeps it whole and
        // leaves 32 pixels in the middle to stretch.
        m.card = spriteOf(std::move(card), "MixerCard", 100.0f, {48, 48, 48, 48});

        Image track(64, 64);
        fillShape(track, Shape::roundedRect({2, 2, 60, 60}, 28), Color::white());
        // Here the corner ends at 2 + 28 = 30, exactly the border, which leaves a 4-pixel middle.
        m.track = spriteOf(std::move(track), "MixerTrack", 100.0f, {30, 30, 30, 30});

        Image handle(128, 128);
        const Shape knob = Shape::circle({64, 62}, 46);
        dropShadow(handle, knob, ShadowStyle{{0, 5}, 6, 0, Color(0, 0, 0, 0.35f), false});
        // Kept near white because the scene also tints this sprite with the channel's colour for
        // the disc behind each icon.
        fillShape(handle, knob, Paint::radial({52, 48}, 70, Gradient(Color::hex(0xFFFFFF), Color::hex(0xD6DAE8))));
        strokeShape(handle, knob, 2.5f, Color(0.2f, 0.22f, 0.35f, 0.4f));
        m.handle = spriteOf(std::move(handle), "MixerHandle");

        for (int i = 0; i < kChannels; ++i) {
            Image icon(128, 128);
            paintChannel(icon, i);
            m.icons[static_cast<size_t>(i)] = spriteOf(std::move(icon), std::string("Icon ") + channels()[static_cast<size_t>(i)].label);
        }
        return m;
    }();
    return l;
}

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Shape face = Shape::roundedRect({z * 0.1f, z * 0.1f, z * 0.8f, z * 0.8f}, z * 0.18f);
    dropShadow(img, face, ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, true});
    fillShape(img, face, Paint::vertical(z * 0.1f, z * 0.9f, Gradient(Color::hex(0x3A4A80), Color::hex(0x1E2546))));
    const float levels[5] = {0.65f, 0.35f, 0.8f, 0.5f, 0.25f};
    for (int i = 0; i < 5; ++i) {
        const float x = z * (0.26f + 0.12f * i);
        const float top = z * 0.24f, bottom = z * 0.76f;
        fillShape(img, Shape::capsule({x, top}, {x, bottom}, z * 0.018f), Color(1, 1, 1, 0.35f));
        // Turns a level into a height, measured up from the bottom: 0.65 gives 0.76 - 0.52 * 0.65
        // = 0.422 of the size. The faint rail is drawn first, then the coloured part, then the
        // knob on top.
        const float y = bottom - (bottom - top) * levels[i];
        fillShape(img, Shape::capsule({x, y}, {x, bottom}, z * 0.018f), palette::accent(i));
        fillShape(img, Shape::circle({x, y}, z * 0.045f), Color::white());
    }
}

}  // namespace Game_16::art
