#pragma once
// The GL ES 3.0 back end: draws prepared frames into an off-screen (multisampled)
// picture, applies camera effects, draws the overlay, and shows or reads back the
// result. Needs a current GL ES 3.0 context for its whole life.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/art/image.h"
#include "engine/platform/sdl/gl_target.h"
#include "engine/render/render_frame.h"

namespace engine {

class GlRenderer : public RenderBackend {
public:
    GlRenderer() = default;
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the programs; false with a one-line reason if the driver cannot.
    bool init(std::string& error);
    void drawFrame(const RenderFrame& frame) override;

    // Copies the last frame to the window's framebuffer, shifted by (dx, dy) pixels.
    void presentTo(int drawableWidth, int drawableHeight, int dx = 0, int dy = 0);
    // The last frame, top row first, fully opaque; empty before the first frame.
    Image readLastFrame();
    // Waits until the GPU has finished (for timing).
    void finish() { glFinish(); }
    int samplesInUse() const { return main_.multisampled() ? samples_ : 1; }
    // The draw calls the last frame made (clears, meshes, batches, effects, the overlay).
    int drawCalls() const { return drawCalls_; }
    // The most samples per pixel any frame gets, whatever the scene asks (0: none).
    void setSampleLimit(int samples) { sampleLimit_ = samples; }

private:
    struct MeshVertex {
        float position[3];
        float normal[3];
        float uv[2];
        float color[4];
    };
    // What a mesh draw's instance attributes read: its model and normal matrix, column by column.
    struct Instance {
        float model[16];
        float normal[9];
    };
    struct MeshProgram {
        GLuint id = 0;
        GLint viewProj, uvTransform, flipV, texture, color, emission, specular, shininess,
            rim, lit, cameraPos, ambientSky, ambientGround, rimColor, lightCount, lightPos, lightColor, lightRange;
    };
    struct BatchProgram {
        GLuint id = 0;
        GLint viewProj, flipV, texture;
    };
    struct GpuMesh {
        std::weak_ptr<Mesh> owner;
        uint64_t version = 0, indexVersion = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        size_t vertexCount = 0;  // in the buffers
    };
    struct GpuTexture {
        std::weak_ptr<Texture> owner;
        uint64_t version = 0;
        GLuint id = 0;
        int width = 0, height = 0;  // of the last whole upload
        bool mipmapped = false;
    };
    struct GpuTarget {
        std::weak_ptr<RenderTarget> owner;
        std::unique_ptr<gl::Target> target;
    };
    struct EffectProgram {
        GLuint id = 0;  // 0: failed to build (reported once)
    };

    void drawPass(const RenderFrame& frame, const CameraPass& pass);
    void drawMeshes(const RenderFrame& frame, const DrawCommand& command);
    void drawBatch(const BatchDraw& batch);
    void clearPass(const CameraPass& pass);
    void runEffects(const RenderFrame& frame, const CameraPass& pass, gl::Target& target);
    void drawFullscreen(GLuint program, GLuint source, const Rect& uvRect);
    void drawOverlay(const RenderFrame& frame);
    void setBlend(BlendMode mode);
    void uploadBatchGeometry(const RenderFrame& frame);
    void uploadInstances(const RenderFrame& frame);

    GpuMesh* meshFor(const MeshPtr& mesh);
    GLuint textureFor(const TexturePtr& texture, bool mipmaps);
    // Sends only the pixels changed since the last upload; false when the whole picture must go.
    bool updateTextureRegion(GpuTexture& g, const Texture& texture);
    void sendPremultiplied(const Image& img, const PixelRect& r);
    gl::Target* targetFor(const RenderTargetPtr& target);
    GLuint effectProgram(const FullScreenEffect& effect);
    bool meshProgramReady();
    void setMeshPassUniforms(const RenderFrame& frame, const CameraPass& pass, const Mat4& viewProj);
    GLuint surfaceProgram(const Material& material);
    // Sets a custom shader's inputs on the bound program; pictures from texture unit `unit` on.
    void setInputs(GLuint program, const ShaderInputs& inputs, int unit);
    // Draws a material's own surface shader (drawMeshes has bound the rest).
    void useSurface(const Material& m, GLuint program);
    void sweep();

    MeshProgram mesh_;
    bool meshProgramFailed_ = false;
    BatchProgram batch_;
    GLuint copy_ = 0;
    GLint copyUvRect_ = -1, copySource_ = -1;
    GLuint batchVao_ = 0, batchVbo_ = 0, batchIbo_ = 0;
    GLuint gradientVao_ = 0, gradientVbo_ = 0;
    GLuint emptyVao_ = 0;
    GLuint white_ = 0;
    size_t batchVboBytes_ = 0, batchIboBytes_ = 0;
    // Every mesh draw's matrices, in the frame's order, sent once a frame into a buffer that
    // grows but is never given a smaller store.
    GLuint instanceVbo_ = 0;
    size_t instanceVboBytes_ = 0;
    std::vector<Instance> instances_;
    std::vector<uint8_t> mirrored_;
    int drawCalls_ = 0;
    int samples_ = 4, maxSamples_ = 0, sampleLimit_ = 16;
    gl::Target main_;
    gl::Target pingPong_[2];
    bool haveFrame_ = false;
    uint64_t frames_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    // Reused for every mesh upload, so a mesh rewritten each frame allocates nothing here.
    std::vector<MeshVertex> meshVertices_;
    std::vector<uint32_t> meshIndices_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    std::unordered_map<const RenderTarget*, GpuTarget> targets_;
    std::map<std::string, EffectProgram> effects_;
    std::map<std::string, EffectProgram> surfaces_;
    // The pass being drawn, for the surface shaders' own uniforms.
    Mat4 viewProj_;
    Vec3 cameraPos_;
    float time_ = 0;
    bool invertCulling_ = false;
};

}  // namespace engine
