/*
 * Blurs masks and images in floating point, one axis at a time. The public functions drop requests
 * that would change nothing, then a template picks the conversion for the target: one plane for a
 * mask, four alpha-premultiplied planes for an image. Each pass filters the rows and then the
 * columns of those planes in place, and the result is written back once at the end, so repeated
 * passes do not round to pixel values in between. Small gaussians use a real kernel; larger ones
 * use three running-sum boxes.
 */
#include "engine/art/blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Several float planes of the same size blurred together (one for a mask, four for an image).
struct Planes {
    int width = 0, height = 0, count = 0;
    std::vector<float> data;  // plane-major
    float* plane(int p) { return data.data() + static_cast<size_t>(p) * width * height; }
};

// Reads index i of a line of n samples under the edge rule; -1 means "zero".
int edgeIndex(int i, int n, BlurEdge edge) {
    // Indices outside the line fall to the edge rule. The double modulo in Wrap handles negatives
    // and a radius larger than the line: with n = 4, i = -9 gives -1, then 3, then 3.
    if (i >= 0 && i < n) return i;
    switch (edge) {
        case BlurEdge::Transparent: return -1;
        case BlurEdge::Clamp: return i < 0 ? 0 : n - 1;
        case BlurEdge::Wrap: return ((i % n) + n) % n;
    }
    return -1;
}

// Convolves every row (horizontal) or column of every plane with a symmetric kernel,
// or with a running-sum box when `box` is set (the kernel is then only its width).
void convolve(Planes& planes, const std::vector<float>& kernel, bool box, bool horizontal, BlurEdge edge) {
    // The kernel length must be odd, 2 * radius + 1, so that it has a centre sample.
    int radius = static_cast<int>(kernel.size() / 2);
    int n = horizontal ? planes.width : planes.height;
    int lines = horizontal ? planes.height : planes.width;
    // Distance between neighbouring samples of a line: 1 along a row, a whole row width down a
    // column.
    size_t step = horizontal ? 1 : static_cast<size_t>(planes.width);
    // Each line is copied out with the edge rule applied to its padding, so the inner loop has no branches.
    std::vector<float> padded(static_cast<size_t>(n + 2 * radius)), out(static_cast<size_t>(n));
    for (int p = 0; p < planes.count; ++p) {
        float* base = planes.plane(p);
        for (int l = 0; l < lines; ++l) {
            float* start = base + (horizontal ? static_cast<size_t>(l) * planes.width : static_cast<size_t>(l));
            for (int i = 0; i < n + 2 * radius; ++i) {
                int j = edgeIndex(i - radius, n, edge);
                padded[static_cast<size_t>(i)] = j >= 0 ? start[static_cast<size_t>(j) * step] : 0.0f;
            }
            if (box) {
                // The window for output i is padded[i] to padded[i + 2 * radius]. Moving on adds
                // the sample entering and subtracts the one leaving, so the cost per pixel does
                // not depend on the radius. The sum is a double to keep rounding drift small along
                // a line.
                double sum = 0;
                for (int k = 0; k < 2 * radius + 1; ++k) sum += padded[static_cast<size_t>(k)];
                float scale = kernel[0];
                for (int i = 0; i < n; ++i) {
                    out[static_cast<size_t>(i)] = static_cast<float>(sum) * scale;
                    // After the last output there is no further sample to add; reading one would
                    // run past the end of the padding.
                    if (i + 1 < n) sum += padded[static_cast<size_t>(i + 2 * radius + 1)] - padded[static_cast<size_t>(i)];
                }
            } else {
                const float* k = kernel.data();
                size_t taps = kernel.size();
                for (int i = 0; i < n; ++i) {
                    const float* src = padded.data() + i;
                    float sum = 0;
                    for (size_t t = 0; t < taps; ++t) sum += src[t] * k[t];
                    out[static_cast<size_t>(i)] = sum;
                }
            }
            for (int i = 0; i < n; ++i) start[static_cast<size_t>(i) * step] = out[static_cast<size_t>(i)];
        }
    }
}

// Horizontal then vertical gives the full two-dimensional blur for 2 * taps reads per pixel
// instead of taps squared. Empty planes leave early, since Wrap would otherwise take a modulo by
// zero.
void blurPlanes(Planes& planes, const std::vector<float>& kernel, bool box, int passes, BlurEdge edge) {
    if (planes.width <= 0 || planes.height <= 0) return;
    for (int pass = 0; pass < passes; ++pass) {
        convolve(planes, kernel, box, true, edge);
        convolve(planes, kernel, box, false, edge);
    }
}

std::vector<float> boxKernel(int radius) {
    return std::vector<float>(static_cast<size_t>(2 * radius + 1), 1.0f / static_cast<float>(2 * radius + 1));
}

// Sigma must be above 0, as it is divided by. Sigma 0.5 gives radius 2 and 5 taps. Dividing by the
// sum makes the weights add up to 1, so cutting off the tails does not change the brightness.
std::vector<float> gaussianKernel(float sigma) {
    int radius = std::max(1, static_cast<int>(std::ceil(sigma * 3.0f)));
    std::vector<float> k(static_cast<size_t>(2 * radius + 1));
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        float v = std::exp(-0.5f * static_cast<float>(i * i) / (sigma * sigma));
        k[static_cast<size_t>(i + radius)] = v;
        sum += v;
    }
    for (float& v : k) v /= sum;
    return k;
}

Planes planesFrom(const Mask& m) {
    Planes p{m.width(), m.height(), 1, {}};
    p.data.resize(static_cast<size_t>(m.width()) * m.height());
    for (int y = 0; y < m.height(); ++y) std::copy(m.row(y), m.row(y) + m.width(), p.plane(0) + static_cast<size_t>(y) * m.width());
    return p;
}

void planesTo(Planes& p, Mask& m) {
    for (int y = 0; y < m.height(); ++y) {
        const float* src = p.plane(0) + static_cast<size_t>(y) * m.width();
        std::copy(src, src + m.width(), m.row(y));
    }
}

// Planes 0 to 2 hold red, green and blue times alpha, and plane 3 holds alpha. A fully red pixel
// with alpha 128 is stored as about 0.502 in both red and alpha, so it weighs in the blur only as
// much as it shows.
Planes planesFrom(const Image& img) {
    Planes p{img.width(), img.height(), 4, {}};
    size_t n = static_cast<size_t>(img.width()) * img.height();
    p.data.resize(n * 4);
    const auto& px = img.pixels();
    for (size_t i = 0; i < n; ++i) {
        float a = px[i].a / 255.0f;
        p.data[i] = px[i].r / 255.0f * a;
        p.data[n + i] = px[i].g / 255.0f * a;
        p.data[2 * n + i] = px[i].b / 255.0f * a;
        p.data[3 * n + i] = a;
    }
    return p;
}

void planesTo(Planes& p, Image& img) {
    size_t n = static_cast<size_t>(img.width()) * img.height();
    for (size_t i = 0; i < n; ++i) {
        float a = p.data[3 * n + i];
        int x = static_cast<int>(i % img.width()), y = static_cast<int>(i / img.width());
        // Colour is recovered by dividing by alpha, so pixels with practically none, including
        // rounding residue of the running sum, get an empty value instead of a division by almost
        // zero.
        if (a <= 1e-6f) {
            img.set(x, y, {});
            continue;
        }
        img.setColor(x, y, {p.data[i] / a, p.data[n + i] / a, p.data[2 * n + i] / a, a});
    }
}

// Overloads of planesFrom and planesTo select the layout, so the target needs no other knowledge
// of the blur.
template <typename Target>
void blurTarget(Target& target, const std::vector<float>& kernel, bool box, int passes, BlurEdge edge) {
    Planes p = planesFrom(target);
    blurPlanes(p, kernel, box, passes, edge);
    planesTo(p, target);
}

// Above this sigma three box passes stand in for the kernel: the same look at a cost
// that does not grow with the radius.
constexpr float kBoxesFromSigma = 2.0f;

// Radii of three boxes whose combined variance matches sigma (Wells, 1986).
std::array<int, 3> boxRadiiForGaussian(float sigma) {
    // Widths are odd so each box has a centre pixel. Sigma 2 gives an ideal width of sqrt(17),
    // about 4.12, so lower is 3 and upper is 5; m is -24 / -16 = 1.5, rounded to 2. Two boxes of
    // width 3 and one of width 5 result, with radii 1, 1 and 2.
    const int n = 3;
    float ideal = std::sqrt(12.0f * sigma * sigma / n + 1.0f);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    int upper = lower + 2;
    float m = (12.0f * sigma * sigma - static_cast<float>(n * lower * lower + 4 * n * lower + 3 * n)) /
              static_cast<float>(-4 * lower - 4);
    int useLower = static_cast<int>(std::lround(m));
    std::array<int, 3> radii{};
    for (int i = 0; i < n; ++i) radii[static_cast<size_t>(i)] = ((i < useLower ? lower : upper) - 1) / 2;
    return radii;
}

template <typename Target>
void gaussianTarget(Target& target, float sigma, BlurEdge edge) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(sigma > 0.0f)) return;
    Planes p = planesFrom(target);
    if (sigma < kBoxesFromSigma) {
        blurPlanes(p, gaussianKernel(sigma), false, 1, edge);
    } else {
        // The three radii can differ, so each box runs as its own single pass over the same float
        // planes.
        for (int radius : boxRadiiForGaussian(sigma)) blurPlanes(p, boxKernel(radius), true, 1, edge);
    }
    planesTo(p, target);
}

}  // namespace

// A radius or pass count of zero or less leaves the target untouched, without a round trip through
// the planes.
void boxBlur(Mask& mask, int radius, int passes, BlurEdge edge) {
    if (radius > 0 && passes > 0) blurTarget(mask, boxKernel(radius), true, passes, edge);
}

void boxBlur(Image& img, int radius, int passes, BlurEdge edge) {
    if (radius > 0 && passes > 0) blurTarget(img, boxKernel(radius), true, passes, edge);
}

void gaussianBlur(Mask& mask, float sigma, BlurEdge edge) { gaussianTarget(mask, sigma, edge); }

void gaussianBlur(Image& img, float sigma, BlurEdge edge) { gaussianTarget(img, sigma, edge); }

}  // namespace engine
