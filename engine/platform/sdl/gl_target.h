#pragma once
// An off-screen framebuffer: colour (a texture, or a multisampled buffer with a texture
// it resolves into) and an optional depth buffer.
#include <GLES3/gl3.h>

namespace engine::gl {

class Target {
public:
    Target() = default;
    ~Target() { release(); }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // (Re)builds when the size or sample count changed; false if the driver refused.
    bool ensure(int width, int height, int samples, bool depth);
    void release();

    int width() const { return width_; }
    int height() const { return height_; }
    bool multisampled() const { return samples_ > 1; }
    // Where drawing goes.
    GLuint drawFramebuffer() const { return fbo_; }
    // Copies multisampled colour into the texture (nothing to do otherwise).
    void resolve();
    // The resolved picture, for sampling and reading back.
    GLuint texture() const { return texture_; }
    GLuint readFramebuffer() const { return samples_ > 1 ? resolveFbo_ : fbo_; }

private:
    int width_ = 0, height_ = 0, samples_ = 0;
    bool depth_ = false;
    GLuint fbo_ = 0, resolveFbo_ = 0;
    GLuint colorBuffer_ = 0, depthBuffer_ = 0, texture_ = 0;
};

}  // namespace engine::gl
