#pragma once
// The GLSL ES 3.00 programs of the GL back end, and compiling them.
#include <string>

#include <GLES3/gl3.h>

#include "engine/render/full_screen_effect.h"
#include "engine/render/material.h"

namespace engine::gl {

// Vertex attribute slots shared by every program. A mesh's model matrix (four columns)
// and normal matrix (three) come per instance.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kModel = 4, kNormalMatrix = 8 };

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kBatchVertex;
extern const char* const kBatchFragment;
extern const char* const kFullscreenVertex;
extern const char* const kCopyFragment;

// The full fragment shader of an effect: the declarations it is promised, then its body.
std::string effectFragment(const FullScreenEffect& effect);
// The whole fragment shader of a material's own surface shader (its inputs declared).
std::string surfaceFragment(const Material& material);

// 0 with the compiler's or linker's message in `log` on failure.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& log);

}  // namespace engine::gl
