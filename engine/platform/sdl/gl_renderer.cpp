/*
 * Draws a prepared RenderFrame with OpenGL into an off-screen main picture, which is later copied
 * to the window or read back as an image. drawFrame uploads the shared sprite geometry and mesh
 * instances, then runs the camera passes in order, each clearing, drawing and applying effects,
 * and finishes with the overlay. GPU copies of meshes, textures and targets are made on first use,
 * keyed by object address, checked by weak owner and version, and swept once their owner is gone.
 * Calls need a current GL context, init before drawing, and leave GL state that later steps set
 * again for themselves.
 */
#include "engine/platform/sdl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/sdl/gl_shaders.h"

namespace engine {
namespace {

// The pointer call records the buffer bound to GL_ARRAY_BUFFER at this moment, and stores it in
// the bound vertex array. Both must therefore be bound before calling. The offset is a byte
// position inside that buffer, passed as a pointer because the GL signature asks for one.
void setAttrib(GLuint slot, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

// Shared by the batch and gradient vertex arrays, so both feed the batch program the same layout.
// Any change to BatchVertex has to be matched here.
void setBatchAttribs() {
    GLsizei stride = sizeof(BatchVertex);
    setAttrib(gl::kPosition, 3, stride, offsetof(BatchVertex, position));
    setAttrib(gl::kUv, 2, stride, offsetof(BatchVertex, uv));
    setAttrib(gl::kColor, 4, stride, offsetof(BatchVertex, color));
    // Batches carry no normals; the attribute reads a constant.
    glDisableVertexAttribArray(gl::kNormal);
}

// The inverse transpose of the upper 3x3 (normals stay perpendicular under any scale),
// column-major for glUniformMatrix3fv; also reports whether the matrix mirrors.
void normalMatrix(const Mat4& m, float out[9], bool& mirrored) {
    // The cofactor matrix divided by the determinant is already the inverse transpose, so no
    // separate transpose step is needed. A scale of (2, 1, 1) gives cofactors (1, 2, 2) on the
    // diagonal and determinant 2, hence (0.5, 1, 1).
    float a = m.at(0, 0), b = m.at(0, 1), c = m.at(0, 2);
    float d = m.at(1, 0), e = m.at(1, 1), f = m.at(1, 2);
    float g = m.at(2, 0), h = m.at(2, 1), i = m.at(2, 2);
    float cof[3][3] = {{e * i - f * h, -(d * i - f * g), d * h - e * g},
                       {-(b * i - c * h), a * i - c * g, -(a * h - b * g)},
                       {b * f - c * e, -(a * f - c * d), a * e - b * d}};
    float det = a * cof[0][0] + b * cof[0][1] + c * cof[0][2];
    // A negative determinant means the handedness flips, as with a scale of -1 on one axis.
    // drawMeshes uses this to choose the face to cull.
    mirrored = det < 0;
    // A matrix flattened to almost no volume has no usable inverse. Its normals become zero here
    // instead of infinite. A uniform scale of 1e-7 has determinant 1e-21 and falls under this
    // limit.
    float inv = std::fabs(det) > 1e-20f ? 1.0f / det : 0.0f;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) out[col * 3 + row] = cof[row][col] * inv;
}

// Displayed colour to the linear light the shader adds up.
float linear(float v) { return std::pow(std::max(v, 0.0f), 2.2f); }
void uniformLinear(GLint location, Color c) { glUniform3f(location, linear(c.r), linear(c.g), linear(c.b)); }

// A clear bypasses the shaders and blending, so the colour is multiplied by its alpha here to
// match the premultiplied pixels that setBlend expects.
void premultipliedClear(Color c) { glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a); }

// Rounds to the nearest pixel, halves away from zero: 50.5 becomes 51.
int roundi(float v) { return static_cast<int>(std::lround(v)); }

// Rounds the edges and derives the size from them, so neighbouring rectangles share an edge.
// Splitting 101 pixels at 50.5 gives 0 to 51 and 51 to 101, with no gap or overlap; rounding the
// widths would give 51 twice.
void viewportOf(const Rect& r) {
    int x = roundi(r.x), y = roundi(r.y);
    // GL rejects a negative size, so an inverted rectangle becomes an empty one.
    int w = std::max(0, roundi(r.xMax()) - x), h = std::max(0, roundi(r.yMax()) - y);
    glViewport(x, y, w, h);
    // The viewport alone does not limit glClear. The scissor rectangle does, once the scissor test
    // is enabled, which is what keeps a pass's clear inside its own area.
    glScissor(x, y, w, h);
}

// Shader logs can run to many lines; the messages here carry just the first. Text without a line
// break is returned whole.
std::string firstLine(const std::string& s) {
    size_t end = s.find('\n');
    return end == std::string::npos ? s : s.substr(0, end);
}

}  // namespace

// Needs the GL context that made these objects to be current still. The glDelete calls skip names
// of zero.
GlRenderer::~GlRenderer() {
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    targets_.clear();
    for (auto& [k, e] : effects_)
        if (e.id) glDeleteProgram(e.id);
    main_.release();
    pingPong_[0].release();
    pingPong_[1].release();
    GLuint vaos[3] = {batchVao_, gradientVao_, emptyVao_};
    glDeleteVertexArrays(3, vaos);
    GLuint buffers[4] = {batchVbo_, batchIbo_, gradientVbo_, instanceVbo_};
    glDeleteBuffers(4, buffers);
    glDeleteTextures(1, &white_);
    if (mesh_.id) glDeleteProgram(mesh_.id);
    if (batch_.id) glDeleteProgram(batch_.id);
    if (copy_) glDeleteProgram(copy_);
}

// The lit mesh program is built when a frame first draws a mesh: a 2D scene (the splash,
// the hub) never pays for it. A driver that cannot build it gets one error line and no meshes.
bool GlRenderer::meshProgramReady() {
    // Both outcomes are remembered: a built program is reused, and a failed build is not tried
    // again, so the error is logged once instead of on every frame.
    if (mesh_.id) return true;
    if (meshProgramFailed_) return false;
    std::string log;
    mesh_.id = gl::buildProgram(gl::kMeshVertex, gl::kMeshFragment, log);
    if (!mesh_.id) {
        meshProgramFailed_ = true;
        logError("calmbox: the mesh shader does not build: " + firstLine(log));
        return false;
    }
    // A uniform the linker dropped gets location -1, and GL ignores writes to that, so the setters
    // need no checks. For an array, the plain name gives the location of its first element.
    auto loc = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    GLuint p = mesh_.id;
    mesh_.viewProj = loc(p, "uViewProj");
    mesh_.uvTransform = loc(p, "uUvTransform");
    mesh_.flipV = loc(p, "uFlipV");
    mesh_.texture = loc(p, "uTexture");
    mesh_.color = loc(p, "uColor");
    mesh_.emission = loc(p, "uEmission");
    mesh_.specular = loc(p, "uSpecular");
    mesh_.shininess = loc(p, "uShininess");
    mesh_.rim = loc(p, "uRim");
    mesh_.lit = loc(p, "uLit");
    mesh_.cameraPos = loc(p, "uCameraPos");
    mesh_.ambientSky = loc(p, "uAmbientSky");
    mesh_.ambientGround = loc(p, "uAmbientGround");
    mesh_.rimColor = loc(p, "uRimColor");
    mesh_.lightCount = loc(p, "uLightCount");
    mesh_.lightPos = loc(p, "uLightPos");
    mesh_.lightColor = loc(p, "uLightColor");
    mesh_.lightRange = loc(p, "uLightRange");
    return true;
}

// Builds what every frame may need: the batch and copy programs, the vertex arrays and the white
// texture. On false, `error` holds the reason and the renderer is not ready to draw.
bool GlRenderer::init(std::string& error) {
    std::string log;
    batch_.id = gl::buildProgram(gl::kBatchVertex, gl::kBatchFragment, log);
    // The second build is skipped when the first fails, so the log still holds the message of the
    // one that failed.
    copy_ = batch_.id ? gl::buildProgram(gl::kFullscreenVertex, gl::kCopyFragment, log) : 0;
    if (!batch_.id || !copy_) {
        error = "calmbox: the sprite shader does not build: " + firstLine(log);
        return false;
    }
    auto loc = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    batch_.viewProj = loc(batch_.id, "uViewProj");
    batch_.flipV = loc(batch_.id, "uFlipV");
    batch_.texture = loc(batch_.id, "uTexture");
    copyUvRect_ = loc(copy_, "uUvRect");
    copySource_ = loc(copy_, "uSource");

    glGenVertexArrays(1, &batchVao_);
    glGenBuffers(1, &batchVbo_);
    glGenBuffers(1, &batchIbo_);
    glBindVertexArray(batchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    // The index buffer binding is part of the vertex array. Binding it while batchVao_ is bound
    // lets later code bring it back by binding batchVao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIbo_);
    setBatchAttribs();

    glGenVertexArrays(1, &gradientVao_);
    glGenBuffers(1, &gradientVbo_);
    glBindVertexArray(gradientVao_);
    glBindBuffer(GL_ARRAY_BUFFER, gradientVbo_);
    // Room for exactly the four corners that clearPass writes for a gradient. The store is made
    // once and overwritten after that.
    glBufferData(GL_ARRAY_BUFFER, 4 * sizeof(BatchVertex), nullptr, GL_DYNAMIC_DRAW);
    setBatchAttribs();

    // Holds no attributes. Fullscreen draws bind it because a core profile refuses to draw without
    // a vertex array.
    glGenVertexArrays(1, &emptyVao_);
    glBindVertexArray(0);
    glGenBuffers(1, &instanceVbo_);

    // One white pixel stands in wherever a texture is absent: multiplying by it leaves a colour
    // unchanged, so untextured drawing needs no program of its own.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // The driver's upper limit for samples; drawFrame clamps each frame's request to it.
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    glFrontFace(GL_CW);  // fronts wind clockwise in the engine's left-handed frame
    // Accepting equal depth lets a later draw at the same depth cover an earlier one.
    glDepthFunc(GL_LEQUAL);
    // Checked once at the end: GL keeps an error flag until it is read, so this also catches a
    // failure in an earlier call.
    if (GLenum err = glGetError(); err != GL_NO_ERROR) {
        error = "calmbox: GL setup failed (error " + std::to_string(err) + ")";
        return false;
    }
    return true;
}

// Sends the frame's whole sprite geometry in one go, for passes and overlay alike; drawBatch then
// picks index ranges out of it. It must run before the first batch is drawn.
void GlRenderer::uploadBatchGeometry(const RenderFrame& frame) {
    // Binding the vertex array also restores batchIbo_ as the index buffer, which the index
    // uploads below rely on, as they never bind it themselves.
    glBindVertexArray(batchVao_);
    size_t vbytes = frame.vertices.size() * sizeof(BatchVertex);
    size_t ibytes = frame.indices.size() * sizeof(uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    if (vbytes > batchVboBytes_) {
        // Grows by half as much again with a floor of 64 KB, so a slowly growing scene does not
        // reallocate every frame. A need of 100,000 bytes reserves 150,000, while 40,000 reserves
        // 65,536. The buffer never shrinks. Its name stays the same, so the attribute pointers
        // recorded in init remain valid.
        batchVboBytes_ = std::max(vbytes + vbytes / 2, size_t(64 * 1024));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchVboBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (vbytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), frame.vertices.data());
    if (ibytes > batchIboBytes_) {
        batchIboBytes_ = std::max(ibytes + ibytes / 2, size_t(64 * 1024));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchIboBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (ibytes) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), frame.indices.data());
    glBindVertexArray(0);
}

// Keeps instances_ and mirrored_ in the order of frame.meshes, so a draw command's index addresses
// all three.
void GlRenderer::uploadInstances(const RenderFrame& frame) {
    size_t n = frame.meshes.size();
    instances_.resize(n);
    mirrored_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Mat4& m = frame.meshes[i].model;
        std::copy(m.m, m.m + 16, instances_[i].model);
        bool mirrored = false;
        normalMatrix(m, instances_[i].normal, mirrored);
        mirrored_[i] = mirrored ? 1 : 0;
    }
    size_t bytes = n * sizeof(Instance);
    // The lists are already resized to nothing at this point, so a frame without meshes leaves no
    // old entries behind; the GPU buffer just keeps its store.
    if (bytes == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (bytes > instanceVboBytes_) {
        instanceVboBytes_ = std::max(bytes + bytes / 2, size_t(16 * 1024));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceVboBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

// Draws one frame into main_, without touching the window; presentTo shows the result. On an early
// return the frame is skipped and haveFrame_ keeps its value.
void GlRenderer::drawFrame(const RenderFrame& frame) {
    ++frames_;
    drawCalls_ = 0;
    if (frame.width <= 0 || frame.height <= 0) return;
    // A flat picture over the whole screen (the splash) needs neither smoothing nor
    // depth: the start's first frames stay cheap and the big buffers wait for the scene.
    bool flat = frame.overlayCoversScreen;
    int wanted = flat ? 0 : std::min(frame.msaaSamples, sampleLimit_);
    // One sample is the same as none, so smoothing starts at two. A request for 8 on a driver that
    // allows 4 gives 4. targetFor also reads samples_, so it has to be settled before any pass
    // runs.
    samples_ = wanted > 1 ? std::min(wanted, maxSamples_) : 0;
    if (!main_.ensure(frame.width, frame.height, samples_, !flat)) {
        // When the smoothed buffers cannot be made, the frame is tried again without smoothing,
        // and is given up only if that fails too.
        samples_ = 0;
        if (!main_.ensure(frame.width, frame.height, 0, !flat)) return;
    }
    uploadBatchGeometry(frame);
    if (!frame.overlayCoversScreen) uploadInstances(frame);

    glBindFramebuffer(GL_FRAMEBUFFER, main_.drawFramebuffer());
    glViewport(0, 0, frame.width, frame.height);
    // glClear obeys both the scissor and the depth mask, and earlier drawing may have left either
    // one restricting it. Without these resets part of the old picture or depth could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(flat ? GL_COLOR_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (!frame.overlayCoversScreen)
        for (const CameraPass& pass : frame.passes) drawPass(frame, pass);
    drawOverlay(frame);
    // Comes after the overlay so that the readable picture includes it. presentTo and
    // readLastFrame read the resolved side.
    main_.resolve();
    haveFrame_ = true;
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Every 120 frames, about two seconds at 60 frames a second, which keeps the walk over the
    // caches cheap.
    if (frames_ % 120 == 0) sweep();
}

// Clears within the scissor rectangle that drawPass has set from the clear area. The depth mask is
// turned on first, since a transparent draw leaves it off and the depth clear would then do
// nothing.
void GlRenderer::clearPass(const CameraPass& pass) {
    glDepthMask(GL_TRUE);
    switch (pass.clear) {
        case ClearFlags::SolidColor:
            premultipliedClear(pass.clearColor);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::Gradient: {
            glClear(GL_DEPTH_BUFFER_BIT);
            // The corners are given directly in clip space, so with an identity matrix the strip
            // fills the current viewport: clearColor along the bottom, clearTop along the top,
            // blended between by interpolation.
            BatchVertex v[4] = {{{-1, -1, 0}, {0, 0}, pass.clearColor},
                                {{1, -1, 0}, {0, 0}, pass.clearColor},
                                {{-1, 1, 0}, {0, 0}, pass.clearTop},
                                {{1, 1, 0}, {0, 0}, pass.clearTop}};
            glBindBuffer(GL_ARRAY_BUFFER, gradientVbo_);
            glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(v), v);
            glUseProgram(batch_.id);
            // This overwrites the batch program's matrix, which is why drawPass sets its own after
            // clearing.
            Mat4 identity;
            glUniformMatrix4fv(batch_.viewProj, 1, GL_FALSE, identity.m);
            glUniform1f(batch_.flipV, 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, white_);
            glUniform1i(batch_.texture, 0);
            glDisable(GL_BLEND);
            // With the depth test off GL writes no depth either, so the background stays behind
            // everything drawn later.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            glBindVertexArray(gradientVao_);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            ++drawCalls_;
            break;
        }
        case ClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case ClearFlags::Nothing: break;
    }
}

// Colours are expected with alpha already multiplied in. Half-transparent red is (0.5, 0, 0, 0.5),
// and over white it gives (1, 0.5, 0.5).
void GlRenderer::setBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds colour but keeps the destination's alpha, so a glow does not make a transparent
            // target more opaque.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

// Uniforms that hold for a whole pass.
void GlRenderer::setMeshPassUniforms(const RenderFrame& frame, const CameraPass& pass, const Mat4& viewProj) {
    // Uniform values are stored in the program, so these survive a switch to a surface or batch
    // program and back within the pass.
    glUseProgram(mesh_.id);
    glUniformMatrix4fv(mesh_.viewProj, 1, GL_FALSE, viewProj.m);
    glUniform3f(mesh_.cameraPos, pass.position.x, pass.position.y, pass.position.z);
    uniformLinear(mesh_.ambientSky, frame.ambientSky);
    uniformLinear(mesh_.ambientGround, frame.ambientGround);
    uniformLinear(mesh_.rimColor, frame.rimColor);
    // The arrays hold eight lights. Further lights are left out in frame order, not by distance or
    // brightness.
    int count = std::min<int>(static_cast<int>(frame.lights.size()), 8);
    float pos[32] = {}, col[24] = {}, range[8] = {};
    for (int i = 0; i < count; ++i) {
        const LightData& l = frame.lights[static_cast<size_t>(i)];
        // The fourth component tells the kinds apart: 0 means xyz is the direction towards the
        // light, hence the minus sign, and 1 means xyz is a position.
        Vec3 p = l.directional ? -l.direction.normalized() : l.position;
        pos[i * 4 + 0] = p.x;
        pos[i * 4 + 1] = p.y;
        pos[i * 4 + 2] = p.z;
        pos[i * 4 + 3] = l.directional ? 0.0f : 1.0f;
        col[i * 3 + 0] = linear(l.color.r);
        col[i * 3 + 1] = linear(l.color.g);
        col[i * 3 + 2] = linear(l.color.b);
        // Keeps the range above zero even for a light that has none set.
        range[i] = std::max(l.range, 1e-3f);
    }
    glUniform1i(mesh_.lightCount, count);
    // All eight slots are sent each time. Those past `count` are zero from the initialisers, so no
    // light of an earlier pass lingers.
    glUniform4fv(mesh_.lightPos, 8, pos);
    glUniform3fv(mesh_.lightColor, 8, col);
    glUniform1fv(mesh_.lightRange, 8, range);
}

// Runs one camera: clear, commands in their given order, effects, resolve. A pass without a target
// draws to the main picture, and one whose target cannot be made is skipped.
void GlRenderer::drawPass(const RenderFrame& frame, const CameraPass& pass) {
    gl::Target* target = pass.target ? targetFor(pass.target) : &main_;
    if (!target) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target->drawFramebuffer());
    glEnable(GL_SCISSOR_TEST);
    // The clear area and the viewport can differ, so the rectangle is set twice: first for the
    // clear, then for the drawing.
    viewportOf(pass.clearArea);
    clearPass(pass);
    viewportOf(pass.viewport);

    Mat4 viewProj = pass.projection * pass.view;
    // Kept in members for useSurface and drawMeshes, which run deeper in this pass and are not
    // handed the pass itself.
    viewProj_ = viewProj;
    cameraPos_ = pass.position;
    time_ = frame.time;
    invertCulling_ = pass.invertCulling;
    const bool hasMeshes = std::any_of(pass.commands.begin(), pass.commands.end(),
                                       [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Mesh; });
    // The built-in mesh program gates all mesh commands, including those with a surface shader,
    // because it is also their fallback.
    const bool drawMeshesToo = hasMeshes && meshProgramReady();
    if (drawMeshesToo) setMeshPassUniforms(frame, pass, viewProj);
    // Has to follow clearPass, which may have left an identity matrix in this program. drawBatch
    // relies on the value set here.
    glUseProgram(batch_.id);
    glUniformMatrix4fv(batch_.viewProj, 1, GL_FALSE, viewProj.m);

    glEnable(GL_DEPTH_TEST);
    for (const DrawCommand& c : pass.commands) {
        if (c.kind == DrawCommand::Kind::Mesh) {
            if (drawMeshesToo) drawMeshes(frame, c);
        } else
            drawBatch(frame.batches[c.index]);
    }
    // The scissor would also cut the blits in runEffects and resolve, so it goes off before them.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (!pass.effects.empty()) runEffects(frame, pass, *target);
    // A target is resolved at once so that later passes can sample it. The main picture waits
    // until drawFrame has added the overlay.
    if (pass.target) target->resolve();
}

// The command's meshes share mesh, material and handedness: one instanced call draws them.
void GlRenderer::drawMeshes(const RenderFrame& frame, const DrawCommand& c) {
    // Skips a command that is empty or reaches past the mesh list. The first mesh speaks for the
    // whole group from here on.
    if (c.count == 0 || c.index + c.count > frame.meshes.size()) return;
    const MeshDraw& draw = frame.meshes[c.index];
    GpuMesh* g = meshFor(draw.mesh);
    if (!g || g->indexCount == 0 || !draw.material) return;
    const Material& m = *draw.material;
    // Two reversals cancel out: a mirrored mesh in a pass with inverted culling is treated as an
    // ordinary one.
    bool mirrored = (mirrored_[c.index] != 0) != invertCulling_;
    // Zero means either no surface shader or one that failed to build; both use the built-in
    // program, so a broken shader still shows the mesh.
    GLuint surface = m.surfaceShader.empty() ? 0 : surfaceProgram(m);
    if (surface) {
        useSurface(m, surface);
    } else {
        glUseProgram(mesh_.id);
        glUniform4f(mesh_.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
        glActiveTexture(GL_TEXTURE0);
        gl::Target* rt = m.renderTarget ? targetFor(m.renderTarget) : nullptr;
        glBindTexture(GL_TEXTURE_2D, rt ? rt->texture() : textureFor(m.texture, true));
        glUniform1f(mesh_.flipV, rt ? 0.0f : 1.0f);
        glUniform1i(mesh_.texture, 0);
        glUniform4f(mesh_.color, m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform3f(mesh_.emission, m.emission.r, m.emission.g, m.emission.b);
        uniformLinear(mesh_.specular, m.specular);
        glUniform1f(mesh_.shininess, std::max(1.0f, m.shininess));
        glUniform1f(mesh_.rim, m.rim);
        glUniform1i(mesh_.lit, m.shading == Shading::Lit ? 1 : 0);
    }

    setBlend(m.blend);
    // Transparent surfaces are still tested against depth but do not write it, so they do not hide
    // what is drawn behind them later.
    glDepthMask(m.transparent() ? GL_FALSE : GL_TRUE);
    if (m.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // Mirroring reverses the winding, so the face to drop changes sides. Back culling on a
        // mirrored mesh gives true != true, which is false, and GL_FRONT is culled.
        bool back = (m.cull == CullMode::Back) != mirrored;
        glCullFace(back ? GL_BACK : GL_FRONT);
    }
    glBindVertexArray(g->vao);
    // No base instance in GL ES 3.0: the attributes are pointed at this command's first.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Byte offset of the command's first instance. Moving the pointers there makes instance 0 of
    // the draw read entry c.index of the buffer.
    size_t base = c.index * sizeof(Instance);
    auto stride = static_cast<GLsizei>(sizeof(Instance));
    // A matrix attribute takes one slot per column: four slots of four floats for the model, three
    // of three for the normals. Each model column starts 16 bytes after the one before.
    for (GLuint col = 0; col < 4; ++col)
        glVertexAttribPointer(gl::kModel + col, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, model) + col * 4 * sizeof(float)));
    for (GLuint col = 0; col < 3; ++col)
        glVertexAttribPointer(gl::kNormalMatrix + col, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, normal) + col * 3 * sizeof(float)));
    glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(c.count));
    ++drawCalls_;
}

// Draws one index range of the shared geometry, for passes and overlay alike. The caller provides
// the framebuffer, the depth test and the batch program's matrix.
void GlRenderer::drawBatch(const BatchDraw& b) {
    if (b.indexCount == 0) return;
    // Selected again for every batch, because mesh draws between batches switch programs.
    glUseProgram(batch_.id);
    glActiveTexture(GL_TEXTURE0);
    gl::Target* rt = b.renderTarget ? targetFor(b.renderTarget) : nullptr;
    glBindTexture(GL_TEXTURE_2D, rt ? rt->texture() : textureFor(b.texture, false));
    glUniform1f(batch_.flipV, rt ? 1.0f : 0.0f);
    glUniform1i(batch_.texture, 0);
    setBlend(b.blend);
    glDepthMask(b.blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(batchVao_);
    // The last argument is a byte offset, not an index: firstIndex 6 becomes 24. No base vertex is
    // added, so the indices count from the start of the frame's vertex list.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
    ++drawCalls_;
}

// Three vertices without attributes: the vertex shader makes their positions from the vertex
// number. Framebuffer, viewport and program must already be set; only `source` is used here.
void GlRenderer::drawFullscreen(GLuint, GLuint source, const Rect&) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

// Applies the pass's effects one after another, each reading the result before it, and copies the
// last one back over the viewport. If the scratch pictures cannot be made, the pass stays as
// drawn.
void GlRenderer::runEffects(const RenderFrame& frame, const CameraPass& pass, gl::Target& target) {
    int w = target.width(), h = target.height();
    if (!pingPong_[0].ensure(w, h, 0, false) || !pingPong_[1].ensure(w, h, 0, false)) return;
    const Rect& vp = pass.viewport;
    // The viewport as fractions of the target, since the scratch pictures have the target's size
    // and keep the image at the same place. A viewport starting at pixel 400 of 800 gives 0.5.
    Rect uv{vp.x / w, vp.y / h, vp.width / w, vp.height / h};
    int ix = roundi(vp.x), iy = roundi(vp.y), ix1 = roundi(vp.xMax()), iy1 = roundi(vp.yMax());

    GLuint source = 0;
    int next = 0;
    // A multisampled target has a separate resolved texture, which can be read while drawing goes
    // elsewhere, so no copy is needed and the first effect writes to scratch picture 0.
    if (target.multisampled()) {
        target.resolve();
        source = target.texture();
    } else {
        // Never sample the picture being drawn into: work from a copy.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pingPong_[0].drawFramebuffer());
        glBlitFramebuffer(ix, iy, ix1, iy1, ix, iy, ix1, iy1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = pingPong_[0].texture();
        // The copy occupies picture 0, so the first effect must write to picture 1.
        next = 1;
    }
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    bool ran = false;
    for (const auto& effect : pass.effects) {
        GLuint program = effectProgram(*effect);
        // An effect that does not build is passed over: `source` and `next` stay put and the chain
        // carries on from the last good picture.
        if (!program) continue;
        gl::Target& dst = pingPong_[next];
        glBindFramebuffer(GL_FRAMEBUFFER, dst.drawFramebuffer());
        glViewport(ix, iy, ix1 - ix, iy1 - iy);
        glUseProgram(program);
        glUniform4f(glGetUniformLocation(program, "uUvRect"), uv.x, uv.y, uv.width, uv.height);
        glUniform1i(glGetUniformLocation(program, "uSource"), 0);
        glUniform2f(glGetUniformLocation(program, "uResolution"), vp.width, vp.height);
        glUniform1f(glGetUniformLocation(program, "uTime"), frame.time);
        setInputs(program, *effect, 1);
        drawFullscreen(program, source, uv);
        source = dst.texture();
        // Flips between 0 and 1, so an effect writes to the picture that the next one reads, and
        // never to its own input.
        next ^= 1;
        ran = true;
    }
    // Nothing changed the picture, so it needs no copying back.
    if (!ran) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer());
    glViewport(ix, iy, ix1 - ix, iy1 - iy);
    glUseProgram(copy_);
    glUniform4f(copyUvRect_, uv.x, uv.y, uv.width, uv.height);
    glUniform1i(copySource_, 0);
    drawFullscreen(copy_, source, uv);
}

// Draws the screen-space batches over the finished passes, in list order and without depth, so
// later ones cover earlier ones.
void GlRenderer::drawOverlay(const RenderFrame& frame) {
    if (frame.overlay.empty()) return;
    // The last pass may have left another target or a scratch picture bound.
    glBindFramebuffer(GL_FRAMEBUFFER, main_.drawFramebuffer());
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_DEPTH_TEST);
    Mat4 ortho = Mat4::ortho(0, static_cast<float>(frame.width), 0, static_cast<float>(frame.height), -1, 1);
    glUseProgram(batch_.id);
    glUniformMatrix4fv(batch_.viewProj, 1, GL_FALSE, ortho.m);
    for (const BatchDraw& b : frame.overlay) {
        // The clip goes straight to glScissor, so it is in pixels measured from the bottom left.
        // An inverted clip becomes empty and hides its batch.
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            int x = roundi(b.clip->x), y = roundi(b.clip->y);
            glScissor(x, y, std::max(0, roundi(b.clip->xMax()) - x), std::max(0, roundi(b.clip->yMax()) - y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        drawBatch(b);
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Returns the GPU copy of a mesh, uploading what changed since the last call, or null for no mesh.
// Vertices follow the mesh's version and indices their own, so animating points does not resend
// the triangles.
GlRenderer::GpuMesh* GlRenderer::meshFor(const MeshPtr& mesh) {
    if (!mesh) return nullptr;
    GpuMesh& g = meshes_[mesh.get()];
    // The key is a bare address, which a new mesh can reuse after an old one dies. The weak owner
    // tells them apart; a record just created has no owner and counts as stale too.
    bool stale = g.owner.expired() || g.owner.lock() != mesh;
    if (!stale && g.version == mesh->version()) return &g;
    // A stale record keeps its GL objects and gets new contents. The layout is recorded once, when
    // they are made.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        GLsizei stride = sizeof(MeshVertex);
        setAttrib(gl::kPosition, 3, stride, offsetof(MeshVertex, position));
        setAttrib(gl::kNormal, 3, stride, offsetof(MeshVertex, normal));
        setAttrib(gl::kUv, 2, stride, offsetof(MeshVertex, uv));
        setAttrib(gl::kColor, 4, stride, offsetof(MeshVertex, color));
        // Pointed at the instance buffer by each draw.
        for (GLuint slot = gl::kModel; slot < gl::kNormalMatrix + 3; ++slot) {
            // A divisor of 1 advances these slots once per instance instead of once per vertex.
            // The loop runs straight from kModel through kNormalMatrix + 2, so the two groups must
            // have consecutive slots.
            glEnableVertexAttribArray(slot);
            glVertexAttribDivisor(slot, 1);
        }
    }
    g.owner = mesh;
    g.version = mesh->version();

    const auto& pos = mesh->vertices();
    const auto& nor = mesh->normals();
    const auto& uvs = mesh->uvs();
    const auto& cols = mesh->colors();
    size_t n = pos.size();
    // A reused member, so repeated uploads do not allocate each time. Its contents matter only
    // during this call.
    std::vector<MeshVertex>& verts = meshVertices_;
    verts.resize(n);
    for (size_t i = 0; i < n; ++i) {
        MeshVertex& v = verts[i];
        v.position[0] = pos[i].x, v.position[1] = pos[i].y, v.position[2] = pos[i].z;
        // Normals, uvs and colours may be shorter than the positions; a missing entry gets a
        // default, so each vertex is fully filled.
        Vec3 nn = i < nor.size() ? nor[i] : Vec3{0, 0, -1};
        v.normal[0] = nn.x, v.normal[1] = nn.y, v.normal[2] = nn.z;
        Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{};
        v.uv[0] = uv.x, v.uv[1] = uv.y;
        Color c = i < cols.size() ? cols[i] : Color::white();
        v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
    }
    // Also brings back the mesh's own index buffer, which the index upload below writes to.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    auto vertexBytes = static_cast<GLsizeiptr>(n * sizeof(MeshVertex));
    // Same size: rewritten in place rather than given a new store.
    if (!stale && n == g.vertexCount && n > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, verts.data());
    else
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, verts.data(), GL_DYNAMIC_DRAW);
    // The indices go again only when they changed (or the vertex count, which decides
    // which triangles are dropped).
    if (stale || n != g.vertexCount || g.indexVersion != mesh->indexVersion()) {
        std::vector<uint32_t>& idx = meshIndices_;
        // Triangles naming a vertex that does not exist are dropped whole, as the GPU would read
        // past the buffer. With 4 vertices, (0, 1, 4) is left out and returns once a fifth is
        // added. One or two leftover indices at the end are ignored.
        idx.clear();
        const auto& tri = mesh->triangles();
        for (size_t i = 0; i + 2 < tri.size(); i += 3)
            if (tri[i] < n && tri[i + 1] < n && tri[i + 2] < n) idx.insert(idx.end(), {tri[i], tri[i + 1], tri[i + 2]});
        // May be zero when no triangle is left; drawMeshes then skips the mesh.
        g.indexCount = static_cast<GLsizei>(idx.size());
        g.indexVersion = mesh->indexVersion();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                     GL_DYNAMIC_DRAW);
    }
    // Updated last, because both size checks above compare against the previous count.
    g.vertexCount = n;
    glBindVertexArray(0);
    return &g;
}

// Mipmaps are built only for textures a mesh shows: surfaces in perspective shrink
// far below their size. Sprites, text and the UI are drawn near their own size.
GLuint GlRenderer::textureFor(const TexturePtr& texture, bool mipmaps) {
    // Callers can bind the result without a check: no texture, or one without pixels, shows as
    // plain white.
    if (!texture || texture->image().empty()) return white_;
    GpuTexture& g = textures_[texture.get()];
    bool linear = texture->filter() == FilterMode::Linear;
    bool stale = g.owner.expired() || g.owner.lock() != texture;
    if (!stale && g.version == texture->version()) {
        // The pixels are current, but this is the first mesh to show them, so mipmaps are built
        // from what is already uploaded. Nearest filtering never uses them.
        if (mipmaps && linear && !g.mipmapped) {
            glBindTexture(GL_TEXTURE_2D, g.id);
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            g.mipmapped = true;
        }
        return g.id;
    }
    // A texture first wanted with mipmaps goes up whole, so that they are built.
    if (!stale && !(mipmaps && linear && !g.mipmapped) && updateTextureRegion(g, *texture)) return g.id;
    // From here the whole picture is sent, for a new, resized or replaced texture, or one that
    // needs its first mipmaps along with new pixels. This binds on the active texture unit, so
    // callers select the unit first.
    if (!g.id) glGenTextures(1, &g.id);
    g.owner = texture;
    g.version = texture->version();
    // A texture once shown by a mesh keeps its mipmaps when it changes.
    g.mipmapped = linear && (mipmaps || g.mipmapped);
    const Image& img = texture->image();
    g.width = img.width();
    g.height = img.height();
    glBindTexture(GL_TEXTURE_2D, g.id);
    // Reserves the storage without data; the pixels follow in bands.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width(), img.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    sendPremultiplied(img, {0, 0, img.width(), img.height()});
    // Must come after the pixels, since the smaller levels are computed from them.
    if (g.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    // Set explicitly because GL's default expects mipmaps, and a texture without them would then
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    !linear ? GL_NEAREST : g.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    GLint wrap = texture->wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

// Sends just the changed rectangle. False means the size differs and the caller has to allocate
// the texture anew; true means the GPU copy is current.
bool GlRenderer::updateTextureRegion(GpuTexture& g, const Texture& texture) {
    const Image& img = texture.image();
    if (g.width != img.width() || g.height != img.height()) return false;
    // Asked before the version is advanced on the next line; the other way round the change would
    // always look empty.
    PixelRect r = texture.changedSince(g.version);
    g.version = texture.version();
    if (r.empty()) return true;
    glBindTexture(GL_TEXTURE_2D, g.id);
    sendPremultiplied(img, r);
    // The smaller levels still show the old pixels until they are rebuilt.
    if (g.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

// Into the bound texture, a band of rows at a time: a big picture (1024 pixels square
// is 4 MB) never needs a premultiplied copy of itself beside it.
void GlRenderer::sendPremultiplied(const Image& img, const PixelRect& r) {
    // Also keeps a zero width away from the division below.
    if (r.empty()) return;
    constexpr size_t kBandBytes = 256 * 1024;
    // A row 1024 pixels wide takes 4096 bytes, so a band holds 64 rows and a square picture of
    // that width goes up in 16 bands. A row wider than the band limit still goes one at a time.
    int rowsPerBand = std::max(1, static_cast<int>(kBandBytes / (static_cast<size_t>(r.width) * 4)));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int y = r.y; y < r.yMax(); y += rowsPerBand) {
        // The last band is cut to the rows that remain.
        PixelRect band{r.x, y, r.width, std::min(rowsPerBand, r.yMax() - y)};
        std::vector<uint8_t> bytes = img.premultipliedBytes(band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, band.x, band.y, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bytes.data());
    }
}

// Returns the GPU side of a render target, made or resized on demand, or null when it has no size
// or cannot be made. The weak owner guards against a reused address, as in meshFor.
gl::Target* GlRenderer::targetFor(const RenderTargetPtr& rt) {
    if (!rt || rt->width() <= 0 || rt->height() <= 0) return nullptr;
    GpuTarget& g = targets_[rt.get()];
    if (g.owner.expired() || g.owner.lock() != rt) {
        g.owner = rt;
        g.target = std::make_unique<gl::Target>();
    }
    // Compared before `ensure`, which brings the target to the new size and would hide the
    // difference.
    bool fresh = g.target->width() != rt->width() || g.target->height() != rt->height();
    if (!g.target->ensure(rt->width(), rt->height(), rt->multisample() ? samples_ : 0, rt->hasDepth())) {
        logError("calmbox: render target '" + rt->name + "' could not be made");
        // Drops the record, so the next request starts afresh.
        targets_.erase(rt.get());
        return nullptr;
    }
    if (fresh) {
        // A target shown before any camera drew into it starts clear.
        glBindFramebuffer(GL_FRAMEBUFFER, g.target->drawFramebuffer());
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        g.target->resolve();
    }
    return g.target.get();
}

// Programs are cached by their full source text, so effects that generate the same source share
// one.
GLuint GlRenderer::effectProgram(const FullScreenEffect& effect) {
    std::string source = gl::effectFragment(effect);
    auto it = effects_.find(source);
    if (it != effects_.end()) return it->second.id;
    std::string log;
    GLuint id = gl::buildProgram(gl::kFullscreenVertex, source.c_str(), log);
    if (!id) logError("calmbox: the effect '" + effect.name + "' does not compile: " + firstLine(log));
    // A failed build is stored as 0, so the same source is neither compiled nor reported again.
    effects_[source].id = id;
    return id;
}

// Works like effectProgram, but pairs the source with the mesh vertex shader, so surfaces receive
// the same instance attributes as the built-in program.
GLuint GlRenderer::surfaceProgram(const Material& material) {
    std::string source = gl::surfaceFragment(material);
    auto it = surfaces_.find(source);
    if (it != surfaces_.end()) return it->second.id;
    std::string log;
    GLuint id = gl::buildProgram(gl::kMeshVertex, source.c_str(), log);
    if (!id) logError("calmbox: the surface shader of '" + material.name + "' does not compile: " + firstLine(log));
    surfaces_[source].id = id;
    return id;
}

// Sets the caller's named inputs on the program, which must be in use. Names it does not have give
// location -1 and are ignored. Textures take units from `unit` upwards; callers pass 1, as unit 0
// holds the main picture.
void GlRenderer::setInputs(GLuint program, const ShaderInputs& in, int unit) {
    for (const auto& [name, value] : in.floats) glUniform1f(glGetUniformLocation(program, name.c_str()), value);
    for (const auto& [name, v] : in.vectors) glUniform4f(glGetUniformLocation(program, name.c_str()), v.x, v.y, v.z, v.w);
    for (const auto& [name, v] : in.matrices)
        glUniformMatrix4fv(glGetUniformLocation(program, name.c_str()), 1, GL_FALSE, v.m);
    for (const auto& [name, t] : in.textures) {
        // The unit is selected before textureFor, because an upload there binds its texture to the
        // active unit and would otherwise displace one set earlier.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, textureFor(t, false));
        glUniform1i(glGetUniformLocation(program, name.c_str()), unit++);
    }
    for (const auto& [name, t] : in.targets) {
        gl::Target* rt = t ? targetFor(t) : nullptr;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        // A target that is empty or cannot be made reads as white, as a missing texture does.
        glBindTexture(GL_TEXTURE_2D, rt ? rt->texture() : white_);
        glUniform1i(glGetUniformLocation(program, name.c_str()), unit++);
    }
    glActiveTexture(GL_TEXTURE0);
}

// The counterpart of the built-in branch in drawMeshes, using the camera and time that drawPass
// stored. It looks locations up on every call, since each surface program has its own.
void GlRenderer::useSurface(const Material& m, GLuint program) {
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProj"), 1, GL_FALSE, viewProj_.m);
    glUniform4f(glGetUniformLocation(program, "uUvTransform"), m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                m.textureOffset.y);
    glUniform1f(glGetUniformLocation(program, "uFlipV"), m.renderTarget ? 0.0f : 1.0f);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glUniform4f(glGetUniformLocation(program, "uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(glGetUniformLocation(program, "uCameraPos"), cameraPos_.x, cameraPos_.y, cameraPos_.z);
    glUniform1f(glGetUniformLocation(program, "uTime"), time_);
    glActiveTexture(GL_TEXTURE0);
    gl::Target* rt = m.renderTarget ? targetFor(m.renderTarget) : nullptr;
    glBindTexture(GL_TEXTURE_2D, rt ? rt->texture() : textureFor(m.texture, true));
    setInputs(program, m.inputs, 1);
}

// Frees the GPU copies whose mesh, texture or target no longer exists. The GL names are deleted
// before the record is erased, because the record is what holds them.
void GlRenderer::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            // Erasing invalidates the iterator, so the loop continues from the one `erase`
            // returns.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets_.begin(); it != targets_.end();)
        it = it->second.owner.expired() ? targets_.erase(it) : std::next(it);
}

// Copies the last finished frame to the window, stretched to the drawable size and shifted by dx,
// dy. It redraws nothing, so it can be repeated for the same frame.
void GlRenderer::presentTo(int drawableWidth, int drawableHeight, int dx, int dy) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // Blackens the window first: a shifted picture leaves strips uncovered, and before the first
    // frame there is nothing else to show.
    glClear(GL_COLOR_BUFFER_BIT);
    if (!haveFrame_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.readFramebuffer());
    // At equal size each pixel is copied exactly; otherwise linear filtering smooths the scaling.
    bool same = main_.width() == drawableWidth && main_.height() == drawableHeight;
    glBlitFramebuffer(0, 0, main_.width(), main_.height(), dx, dy, dx + drawableWidth, dy + drawableHeight,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

// Reads the main picture, not the window, so the result has the frame's size and no shift. Before
// the first frame it returns an empty image.
Image GlRenderer::readLastFrame() {
    if (!haveFrame_) return {};
    int w = main_.width(), h = main_.height();
    std::vector<uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.readFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Image img(w, h);
    // GL's first row is the bottom one.
    for (int y = 0; y < h; ++y) {
        // Rows are taken from the end: with h = 3, image row 0 reads GL row 2. Alpha is replaced
        // by 255, so the saved picture is opaque whatever blending left there.
        const uint8_t* src = rows.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x) img.set(x, y, Rgba8{src[x * 4], src[x * 4 + 1], src[x * 4 + 2], 255});
    }
    return img;
}

}  // namespace engine
