/*
 * Sets up a window, a shader and a 36-vertex cube, then redraws the cube at a growing angle and
 * collects wall and CPU milliseconds for each frame. MinimalCube keeps the SDL and GL handles:
 * Open has to succeed before Frame, which relies on the program, vertex array and GL state that
 * Open leaves current. The benchmark function stores one sample per iteration in two vectors and
 * turns them into median counters after the loop.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/RenderedFrames.h"

namespace {

// The yardstick for rendered figures: a bare SDL2 + GL 3.3 program drawing one lit, spinning cube
// in a hidden 1280x720 window, timed like the game's frames (up to glFinish, then presented).
// Knows nothing of the engine, so the ratio to it says what the game adds.
class MinimalCube {
public:
    bool Open() {
        // SDL reads this variable while it initialises video, so it has to be set before
        // SDL_InitSubSystem. With a display or an explicit driver in the environment, that choice
        // stands.
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        // Context attributes take effect when the window and context are created, so they come
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("cube", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return false;
        context = SDL_GL_CreateContext(window);
        if (!context) return false;
        // No waiting for vertical sync: the swap is inside the timed span, and a 60 Hz display
        // would otherwise hold each frame near 16.7 ms.
        SDL_GL_SetSwapInterval(0);
        const char* vs =
            "#version 330 core\n"
            "layout(location=0) in vec3 p; layout(location=1) in vec3 n;\n"
            "uniform mat4 m; uniform mat4 vp; out float l;\n"
            "void main(){ l = 0.3 + 0.7 * max(dot(mat3(m) * n, normalize(vec3(0.4, 0.8, -0.5))), 0.0);\n"
            " gl_Position = vp * m * vec4(p, 1.0); }\n";
        const char* fs =
            "#version 330 core\nin float l; out vec4 c;\n"
            "void main(){ c = vec4(vec3(0.9, 0.5, 0.2) * l, 1.0); }\n";
        program = glCreateProgram();
        for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
            const GLuint s = glCreateShader(type);
            glShaderSource(s, 1, &src, nullptr);
            glCompileShader(s);
            glAttachShader(program, s);
        }
        glLinkProgram(program);
        std::vector<float> v;
        // Faces go in pairs per axis, the even one on the positive side. Face 3 gives axis 1 and
        // sign -1, so y is -1, z is -q[0] and x is q[1]. Mirroring one coordinate by sign keeps
        // the winding counter-clockwise seen from outside on both sides.
        for (int face = 0; face < 6; ++face) {
            const int axis = face / 2;
            const float sign = face % 2 ? -1.0f : 1.0f;
            const float quad[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
            for (const auto& q : quad) {
                float p[3], n[3] = {0, 0, 0};
                p[axis] = sign;
                p[(axis + 1) % 3] = q[0] * sign;
                p[(axis + 2) % 3] = q[1];
                n[axis] = sign;
                // Six floats a vertex, position then normal, which is the 24-byte stride and
                // 12-byte normal offset given to the attribute pointers below. Halving the corners
                // makes a cube of side 1.
                v.insert(v.end(), {p[0] * 0.5f, p[1] * 0.5f, p[2] * 0.5f, n[0], n[1], n[2]});
            }
        }
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glViewport(0, 0, 1280, 720);
        return true;
    }
    // Also cleans up after an Open that stopped halfway, since unset handles are still null. The
    // context goes before the window it was made for.
    ~MinimalCube() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Frame(float angle) {
        glClearColor(0.05f, 0.08f, 0.15f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        const float c = std::cos(angle), s = std::sin(angle);
        const float model[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
        // A 60 degree perspective with the cube 3 units in front of the eye.
        const float f = 1.0f / std::tan(0.5236f), aspect = 1280.0f / 720.0f, zn = 0.1f, zf = 100.0f;
        // Column-major, with the step back of 3 folded into the last column: clip z is a * (z - 3)
        // + b and w is 3 - z. For the cube's centre a is about -1.002 and b about -0.2, giving z
        // 2.806, w 3 and a depth of about 0.935.
        const float a = (zf + zn) / (zn - zf), b = 2 * zf * zn / (zn - zf);
        const float viewProj[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, a, -1, 0, 0, -3 * a + b, 3};
        glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, model);
        glUniformMatrix4fv(glGetUniformLocation(program, "vp"), 1, GL_FALSE, viewProj);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 36);
        // Blocks until the GPU has finished, so the caller's clock covers the drawing and not just
        // the queuing of commands.
        glFinish();
        SDL_GL_SwapWindow(window);
    }

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint program = 0, vao = 0, vbo = 0;
};

void BM_RenderMinimalCube(benchmark::State& state) {
    MinimalCube cube;
    if (!cube.Open()) {
        // Read while the cube is still alive, before its destructor makes further SDL calls.
        state.SkipWithError(SDL_GetError());
        return;
    }
    std::vector<double> frames, cpu;
    float angle = 0.0f;
    // Five untimed frames keep first-use costs out of the samples.
    for (int i = 0; i < 5; ++i) cube.Frame(angle);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::ProcessCpuMilliseconds();
        cube.Frame(angle += 0.02f);
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(bench::ProcessCpuMilliseconds() - cpuStart);
    }
    const double frameMs = bench::Median(frames);
    state.counters["median_frame_ms"] = frameMs;
    state.counters["median_fps"] = frameMs > 0 ? 1000.0 / frameMs : 0.0;
    state.counters["median_process_cpu_ms"] = bench::Median(cpu);
}
// A fixed count gives the medians 1,000 samples. Real time is used because waiting for the GPU
// takes little CPU time.
BENCHMARK(BM_RenderMinimalCube)->Unit(benchmark::kMillisecond)->Iterations(1000)->UseRealTime();

}  // namespace
