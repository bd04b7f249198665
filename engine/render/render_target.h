#pragma once
// An off-screen picture a camera can draw into (Camera::targetTexture) and a material
// can then show (Material::renderTarget). Only the GL back end gives it pixels; the CPU
// side knows its size, which is all that headless runs need.
#include <memory>
#include <string>

namespace engine {

class RenderTarget {
public:
    RenderTarget(int width, int height, bool depth = true, bool multisample = false)
        : width_(width), height_(height), depth_(depth), multisample_(multisample) {}
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasDepth() const { return depth_; }
    bool multisample() const { return multisample_; }
    // Changing the size makes the back end build the target again.
    void resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    std::string name;

private:
    int width_, height_;
    bool depth_, multisample_;
};
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

}  // namespace engine
