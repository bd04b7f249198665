// The yardstick for start-up and memory: a bare SDL2 window with a GL ES 3.0 context
// that clears and presents, nothing else. Opens the same kind of window the app does.
// --quad also draws one textured quad with a shader of its own: what the driver costs
// for the first shader it compiles (under llvmpipe, its JIT), with none of the app's work.
//   bare_window [--frames N] [--size WxH] [--quad]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One program, one 2x2 texture and a quad's vertices, bound for drawing.
void prepareQuad() {
    const char* vs = "#version 300 es\nlayout(location = 0) in vec2 aPos;\nout vec2 vUv;\n"
                     "void main() { vUv = aPos * 0.5 + 0.5; gl_Position = vec4(aPos * 0.5, 0.0, 1.0); }\n";
    const char* fs = "#version 300 es\nprecision mediump float;\nin vec2 vUv;\nuniform sampler2D uTexture;\n"
                     "out vec4 color;\nvoid main() { color = texture(uTexture, vUv); }\n";
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vs));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fs));
    glLinkProgram(program);
    glUseProgram(program);
    const unsigned char pixels[16] = {200, 90, 80, 255, 80, 160, 200, 255, 80, 160, 200, 255, 200, 90, 80, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 1, w = 540, h = 960;
    bool quad = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quad") == 0) {
            quad = true;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--frames") == 0) {
            frames = std::atoi(argv[++i]);
        } else if (i + 1 < argc && std::strcmp(argv[i], "--size") == 0) {
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2) return 2;
        } else {
            std::fprintf(stderr, "bare_window: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    if (quad) prepareQuad();
    for (int f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glClearColor(0.96f, 0.93f, 0.88f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (quad) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
    }
    glFinish();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
