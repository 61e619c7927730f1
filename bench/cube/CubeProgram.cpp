// The yardstick for rendered figures: one lit, turning cube in the game's own window and GL
// context (1280x720, vsync off), presented as fast as the machine allows. Whatever the game
// presents is quoted as a ratio to what this presents on the same cores and driver.
//
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen taskset -c 2,3 build/bench/cube/cube [--seconds S] [--finish]
//
// Frames are paced as the game paces them (GlFrameFence: after each swap, wait until the frame
// before is drawn), so the intervals are presented frames even where a swap returns at once.
// --finish waits for the whole frame instead (glFinish after the swap): nothing overlaps.

#include "engine/render/GlApi.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/platform/FrameMeter.h"
#include "engine/platform/ProcessInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/GlFrameFence.h"
#include "engine/render/GlProgram.h"

namespace {

// Lit per vertex, as the game's mesh shader is: one directional light and an ambient term.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 modelViewProjection;
uniform mat3 normalToWorld;
out vec3 colour;
void main() {
    vec3 n = normalize(normalToWorld * normal);
    float light = max(dot(n, normalize(vec3(0.4, 0.8, 0.5))), 0.0);
    colour = vec3(0.85, 0.3, 0.2) * (0.25 + 0.75 * light);
    gl_Position = modelViewProjection * vec4(position, 1.0);
}
)";
constexpr const char* kFragment = R"(
in vec3 colour;
out vec4 fragment;
void main() { fragment = vec4(colour, 1.0); }
)";

// Six faces of four corners, each with its face's normal: position then normal.
void CubeVertices(float* out, unsigned short* indices) {
    const float faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int f = 0; f < 6; ++f) {
        const glm::vec3 n(faces[f][0], faces[f][1], faces[f][2]);
        const glm::vec3 u = std::fabs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 corners[4] = {n - u - v, n + u - v, n + u + v, n - u + v};
        for (int c = 0; c < 4; ++c) {
            float* p = out + (f * 4 + c) * 6;
            for (int k = 0; k < 3; ++k) {
                p[k] = corners[c][k];
                p[3 + k] = n[k];
            }
        }
        const auto base = static_cast<unsigned short>(f * 4);
        const unsigned short face[6] = {
            base, static_cast<unsigned short>(base + 1), static_cast<unsigned short>(base + 2),
            base, static_cast<unsigned short>(base + 2), static_cast<unsigned short>(base + 3)};
        std::memcpy(indices + f * 6, face, sizeof face);
    }
}

struct Options {
    double seconds = 10.0;
    bool finish = false;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--finish") {
            options.finish = true;
        } else if (arg == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            options.seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(options.seconds > 0.0)) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: cube [--seconds S] [--finish]\n");
        return 2;
    }
    engine::WindowOptions windowOptions;
    windowOptions.title = "cube";
    windowOptions.vsync = false;
    std::string error;
    const auto window = engine::Window::Open(windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "cube: %s\n", error.c_str());
        return 1;
    }
    engine::GlProgram program;
    if (!program.Build(kVertex, kFragment, window->gles(), &error)) {
        std::fprintf(stderr, "cube: %s\n", error.c_str());
        return 1;
    }
    float vertices[24 * 6];
    unsigned short indices[36];
    CubeVertices(vertices, indices);
    GLuint vao = 0, buffers[2] = {};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    program.Use();
    const GLint mvpAt = program.Location("modelViewProjection");
    const GLint normalAt = program.Location("normalToWorld");

    const int width = window->drawableWidth();
    const int height = window->drawableHeight();
    const glm::mat4 projection = glm::perspective(
        glm::radians(50.0f), static_cast<float>(width) / static_cast<float>(height), 0.1f, 50.0f);
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 1.5f, 5), glm::vec3(0), glm::vec3(0, 1, 0));

    engine::FrameMeter meter;
    engine::GlFrameFence fence;
    double firstFrame = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - start).count();
        if (elapsed >= options.seconds) break;
        const glm::mat4 model = glm::rotate(glm::mat4(1.0f), static_cast<float>(elapsed) * 0.8f,
                                            glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f)));
        const glm::mat4 mvp = projection * view * model;
        const glm::mat3 normalToWorld(model);
        glViewport(0, 0, width, height);
        glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUniformMatrix4fv(mvpAt, 1, GL_FALSE, glm::value_ptr(mvp));
        glUniformMatrix3fv(normalAt, 1, GL_FALSE, glm::value_ptr(normalToWorld));
        glDrawElements(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr);
        window->Present();
        if (options.finish) {
            glFinish();
        } else {
            fence.AfterPresent();
        }
        meter.Presented(std::chrono::steady_clock::now(), "cube", 1);
        if (firstFrame == 0.0) firstFrame = engine::ProcessInfo::SecondsSinceStart();
    }
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);

    std::printf("%s%s; first frame %.0f ms after start; peak memory %.1f MB\n",
                engine::FrameMeter::Describe(meter.Current()).c_str(), options.finish ? " (finished)" : "",
                firstFrame * 1000.0,
                static_cast<double>(engine::ProcessInfo::PeakResidentKilobytes()) / 1024.0);
    return 0;
}
