/*
 * Draws one frame of UI through OpenGL: cached canvas meshes first, then ImGui's draw lists over
 * them. Init links a textured and a solid program with the same attribute slots, and UploadFonts
 * makes the glyph texture that mesh commands refer to by a marker. Draw saves the GL state, sets
 * the common state and projection, runs DrawMeshes and DrawImGui, drops the buffers of meshes it
 * did not see, and restores the state. Init has to succeed first, with the context current; while
 * the textured program's id is 0, Draw returns before touching GL.
 */
#include "engine/ui/UiGlRenderer.h"

#include "engine/render/GlApi.h"

#include <cstddef>
#include <utility>
#include <vector>

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// ImGui's OpenGL back end's shaders for GLSL 1.30+ and GLSL ES 3.00 (declarations, then the
// shared body), and the same without the texture fetch: a plain colour's texel is the atlas's white
// pixel, exactly 1.
const char* kVertexDeclarations130 =
    "uniform mat4 ProjMtx;\n"
    "in vec2 Position;\n"
    "in vec2 UV;\n"
    "in vec4 Color;\n";
// The locations written here have to stay equal to kPosition, kUv and kColor, because
// SetUpVertexArray fills the slots by those numbers.
const char* kVertexDeclarations300es =
    "precision highp float;\n"
    "layout (location = 0) in vec2 Position;\n"
    "layout (location = 1) in vec2 UV;\n"
    "layout (location = 2) in vec4 Color;\n"
    "uniform mat4 ProjMtx;\n";
// The out names must match the fragment declarations' in names, since the linker pairs them by
// name.
const char* kVertexBody =
    "out vec2 Frag_UV;\n"
    "out vec4 Frag_Color;\n"
    "void main()\n"
    "{\n"
    "    Frag_UV = UV;\n"
    "    Frag_Color = Color;\n"
    "    gl_Position = ProjMtx * vec4(Position.xy,0,1);\n"
    "}\n";
const char* kFragmentDeclarations130 =
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "out vec4 Out_Color;\n";
const char* kFragmentDeclarations300es =
    "precision mediump float;\n"
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "layout (location = 0) out vec4 Out_Color;\n";
const char* kTexturedBody =
    "void main()\n"
    "{\n"
    "    Out_Color = Frag_Color * texture(Texture, Frag_UV.st);\n"
    "}\n";
// The fragment declarations still name Texture, but this body does not read it, so its location
// may come back as -1; Draw tests for that before setting it.
const char* kSolidBody =
    "void main()\n"
    "{\n"
    "    Out_Color = Frag_Color;\n"
    "}\n";

// The vertex layout, fixed so both programs and every buffer agree.
constexpr GLuint kPosition = 0, kUv = 1, kColor = 2;

// The log buffer starts zeroed, so it is a valid string even if the driver writes nothing; a log
// longer than 1023 characters is cut.
bool Compiled(GLuint shader, const char* what) {
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return true;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    Log::Error("UI renderer: the ", what, " shader did not compile: ", log);
    return false;
}

// Sources come in parts: the version line, the declarations, the body.
GLuint Link(const char* version, const char* vertexDeclarations, const char* fragmentDeclarations,
            const char* fragmentBody) {
    // Gives the program's name, or 0 after deleting it when either shader or the link failed, so a
    // caller has nothing to clean up.
    const GLuint program = glCreateProgram();
    GLuint shaders[2] = {glCreateShader(GL_VERTEX_SHADER), glCreateShader(GL_FRAGMENT_SHADER)};
    // GL joins the three strings in order. The version line has to be first, as GLSL allows only
    // white space and comments before it.
    const char* sources[2][3] = {{version, vertexDeclarations, kVertexBody},
                                 {version, fragmentDeclarations, fragmentBody}};
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        // The null length array tells GL that each string ends at its terminator.
        glShaderSource(shaders[i], 3, sources[i], nullptr);
        glCompileShader(shaders[i]);
        // Compiled stands left of && so that it runs for the fragment shader even after the vertex
        // shader failed, and both errors reach the log.
        ok = Compiled(shaders[i], i == 0 ? "vertex" : "fragment") && ok;
        glAttachShader(program, shaders[i]);
    }
    // Attribute bindings take effect only at the next link, so these calls must come before
    // glLinkProgram. They matter for the 1.30 style declarations, which carry no locations of
    // their own.
    glBindAttribLocation(program, kPosition, "Position");
    glBindAttribLocation(program, kUv, "UV");
    glBindAttribLocation(program, kColor, "Color");
    glLinkProgram(program);
    // A linked program keeps its executable without the shader objects. Detaching first lets the
    // delete free them at once instead of when the program goes.
    for (GLuint s : shaders) {
        glDetachShader(program, s);
        glDeleteShader(s);
    }
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!ok || !linked) {
        Log::Error("UI renderer: a UI program did not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The state ImGui's back end saves and puts back around its drawing, so the 3D pass finds what it left.
struct SavedState {
    // Object names are GLint here because glGetIntegerv writes that type; Restore casts them back.
    GLint activeTexture, program, texture, sampler, arrayBuffer, vertexArray, polygonMode;
    GLint viewport[4], scissor[4];
    GLint blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha, blendEquationRgb, blendEquationAlpha;
    GLboolean blend, cullFace, depthTest, stencilTest, scissorTest;
    bool primitiveRestart;

    void Save(bool gles, int glVersion) {
        // The texture and sampler queries below answer for the active unit, so the caller's unit
        // is read first and unit 0 is then made active. It stays active through the drawing.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        sampler = 0;
        // Sampler objects came with GL 3.3 and GLES 3.0. Elsewhere the value stays 0 and Restore
        // makes the same test before using it.
        if (gles || glVersion >= 330) glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        // The element array buffer needs no entry of its own: its binding belongs to the vertex
        // array and returns with it.
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        // GLES has no polygon mode; the 0 is only a filler, and Restore skips it there.
        polygonMode = gles ? 0 : GlApi::PolygonMode();
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEquationRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEquationAlpha);
        blend = glIsEnabled(GL_BLEND);
        cullFace = glIsEnabled(GL_CULL_FACE);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        stencilTest = glIsEnabled(GL_STENCIL_TEST);
        scissorTest = glIsEnabled(GL_SCISSOR_TEST);
        primitiveRestart = !gles && glVersion >= 310 && GlApi::PrimitiveRestart();
    }
    void Restore(bool gles, int glVersion) const {
        const auto enable = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        glUseProgram(static_cast<GLuint>(program));
        // Unit 0 is still active here, so the texture goes back to the unit it was read from.
        // Switching to the saved unit any earlier would bind it in the wrong place.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        if (gles || glVersion >= 330) glBindSampler(0, static_cast<GLuint>(sampler));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        // Unlike the element buffer, this binding is not part of the vertex array and has to be
        // put back separately.
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glBlendEquationSeparate(static_cast<GLenum>(blendEquationRgb),
                                static_cast<GLenum>(blendEquationAlpha));
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
        enable(GL_BLEND, blend);
        enable(GL_CULL_FACE, cullFace);
        enable(GL_DEPTH_TEST, depthTest);
        enable(GL_STENCIL_TEST, stencilTest);
        enable(GL_SCISSOR_TEST, scissorTest);
        if (!gles && glVersion >= 310) GlApi::SetPrimitiveRestart(primitiveRestart);
        if (!gles) GlApi::SetPolygonMode(polygonMode);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    }
};

// The scissor of a clip rectangle, worked out as ImGui's back end does; false when it is empty.
bool Scissor(float x0, float y0, float x1, float y1, int fbHeight, float scaleX, float scaleY) {
    const float minX = x0 * scaleX, minY = y0 * scaleY;
    const float maxX = x1 * scaleX, maxY = y1 * scaleY;
    if (maxX <= minX || maxY <= minY) return false;
    glScissor(static_cast<int>(minX), static_cast<int>(static_cast<float>(fbHeight) - maxY),
              static_cast<int>(maxX - minX), static_cast<int>(maxY - minY));
    return true;
}

}  // namespace

UiGlRenderer::UiGlRenderer() = default;

// Releases only the C++ members. The GL objects go through Shutdown, which therefore has to be
// called first.
UiGlRenderer::~UiGlRenderer() = default;

bool UiGlRenderer::Init() {
    gles = !GlApi::IsDesktop();
    // Brings the version to the scale of the tests against 310, 330 and 450: 33 becomes 330.
    glVersion = GlApi::Version() * 10;
    const char* version = gles ? "#version 300 es\n" : "#version 330 core\n";
    const char* vertex = gles ? kVertexDeclarations300es : kVertexDeclarations130;
    const char* fragment = gles ? kFragmentDeclarations300es : kFragmentDeclarations130;
    // Both programs are linked before either is checked, so one run logs the errors of both.
    textured.id = Link(version, vertex, fragment, kTexturedBody);
    solid.id = Link(version, vertex, fragment, kSolidBody);
    if (!textured.id || !solid.id) {
        // Frees whichever program did link and sets both ids to 0, which also keeps Draw from
        // running.
        Shutdown();
        return false;
    }
    // A location is -1 when the linker dropped the uniform as unused.
    for (Program* p : {&textured, &solid}) {
        p->projection = glGetUniformLocation(p->id, "ProjMtx");
        p->texture = glGetUniformLocation(p->id, "Texture");
    }
    // Only names are made here. DrawImGui sets up the layout and fills the storage.
    glGenVertexArrays(1, &streamVao);
    glGenBuffers(1, &streamVbo);
    glGenBuffers(1, &streamIbo);
    return true;
}

// Each name is tested or its list emptied, and then reset, so this also works after a
// half-finished Init and when called twice.
void UiGlRenderer::Shutdown() {
    for (const MeshBuffers& b : buffers) {
        glDeleteVertexArrays(1, &b.vao);
        const GLuint names[2] = {b.vbo, b.ibo};
        glDeleteBuffers(2, names);
    }
    buffers.clear();
    if (streamVao) glDeleteVertexArrays(1, &streamVao);
    if (streamVbo) glDeleteBuffers(1, &streamVbo);
    if (streamIbo) glDeleteBuffers(1, &streamIbo);
    streamVao = streamVbo = streamIbo = 0;
    if (fontTexture) glDeleteTextures(1, &fontTexture);
    fontTexture = 0;
    fontWidth = fontHeight = 0;
    for (Program* p : {&textured, &solid}) {
        if (p->id) glDeleteProgram(p->id);
        *p = Program{};
    }
}

void UiGlRenderer::UploadFonts(ImFontAtlas& atlas) {
    // The glyphs are coverage only: one byte a texel, read back as white with that alpha, is the
    // picture the RGBA atlas gave at a quarter of the memory (the atlas runs to 4096 x 2048).
    unsigned char* pixels = nullptr;
    // The pixels belong to the atlas and stay valid until ClearTexData below, so the upload has to
    // finish before that call.
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    // The caller's texture binding is kept here and put back at the end, since this runs outside
    // Draw's saved state.
    GLint last = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last);
    // The rows are packed with no gaps. Under GL's default alignment of 4, a one-byte atlas 510
    // texels wide would be read as 512 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // WebGL has no texture swizzle: there the coverage goes in as luminance-alpha, white beside each
    // alpha, which samples the same.
    std::vector<unsigned char> whiteAlpha;
    GLenum format = GL_RED;
    if constexpr (GlApi::kWebGl) {
        // Every byte starts at 255 and only the odd ones, the alphas, are overwritten: coverage 0,
        // 128 becomes 255, 0, 255, 128. The vector is declared outside this block because pixels
        // points into it until the upload.
        whiteAlpha.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 2u, 255);
        for (size_t i = 0; i < whiteAlpha.size() / 2; ++i) whiteAlpha[i * 2 + 1] = pixels[i];
        pixels = whiteAlpha.data();
        format = GL_LUMINANCE_ALPHA;
    }
    if (fontTexture && width == fontWidth && height == fontHeight) {
        // A rebake of the same size goes into the same storage: a software rasteriser keeps a
        // deleted texture until every frame that drew with it is done, three atlases at a time.
        glBindTexture(GL_TEXTURE_2D, fontTexture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    } else {
        if (fontTexture) glDeleteTextures(1, &fontTexture);
        glGenTextures(1, &fontTexture);
        glBindTexture(GL_TEXTURE_2D, fontTexture);
        // There is one mip level only, and GL's default minifying filter expects a full chain;
        // without this the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        if (format == GL_RED) {
            // Red, green and blue read as 1 and alpha reads the stored red byte, so a coverage of
            // 128 samples as (1, 1, 1, 0.502). The loop relies on the four swizzle enums being
            // consecutive.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
        }
        // Red has a sized internal format, while luminance-alpha is unsized and must be the same
        // as the pixel format.
        const auto internal = static_cast<GLint>(format == GL_RED ? GL_R8 : format);
        glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
        fontWidth = width;
        fontHeight = height;
    }
    // ImGui's commands carry this id back to DrawImGui, which casts it to a texture name again. It
    // is set after both branches because the second one may have made a new name.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture)));
    // The GPU has the glyphs now; the atlas keeps only their places, and bakes afresh on a change.
    atlas.ClearTexData();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last));
}

// Finds a mesh's buffers by its id or makes them. A new entry has version 0, so DrawMeshes fills
// it when the mesh's version is anything else. The reference points into a vector, so the next
// call may invalidate it; use it only until then.
UiGlRenderer::MeshBuffers& UiGlRenderer::BuffersFor(const UiMesh& mesh) {
    for (MeshBuffers& b : buffers) {
        if (b.meshId == mesh.id) return b;
    }
    MeshBuffers b;
    b.meshId = mesh.id;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    SetUpVertexArray(b.vao, b.vbo, b.ibo);
    buffers.push_back(b);
    return buffers.back();
}

// The order matters: with the vertex array bound first, it records the element buffer and the
// attributes. glVertexAttribPointer captures whichever array buffer is bound at that moment, so
// vbo must be bound before it. The vertex array and both buffers are left bound, which DrawImGui
// depends on.
void UiGlRenderer::SetUpVertexArray(unsigned int vao, unsigned int vbo, unsigned int ibo) const {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kUv);
    glEnableVertexAttribArray(kColor);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    // Four bytes are normalised to floats, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
}

void UiGlRenderer::Draw(const std::vector<const UiMesh*>& meshes, ImDrawData* imgui, float displayWidth,
                        float displayHeight, float scaleX, float scaleY) {
    // Reset before the early return, so a skipped frame reports zero rather than the last frame's
    // counts.
    drawCalls = 0;
    uploads = 0;
    const auto fbWidth = static_cast<int>(displayWidth * scaleX);
    const auto fbHeight = static_cast<int>(displayHeight * scaleY);
    // A window without area, or missing programs, ends the frame here. No GL state changes and no
    // mesh buffers are dropped.
    if (fbWidth <= 0 || fbHeight <= 0 || !textured.id) return;
    SavedState saved{};
    saved.Save(gles, glVersion);

    // ImGui's render state.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that the target's alpha builds up as coverage: a source alpha
    // of 0.5 over 1.0 gives 0.5 + 1.0 * 0.5 = 1.0, and an opaque target stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    // With restart on, an index equal to the restart value would cut the triangle list instead of
    // naming a vertex.
    if (!gles && glVersion >= 310) GlApi::SetPrimitiveRestart(false);
    if (!gles) GlApi::SetPolygonFill();
    // Where clip space has its origin at the upper left, swapping top and bottom below flips the
    // projection to match.
    const bool upperLeft = !gles && glVersion >= 450 && GlApi::ClipOriginUpperLeft();
    glViewport(0, 0, fbWidth, fbHeight);
    const float l = 0.0f, r = displayWidth;
    float t = 0.0f, b = displayHeight;
    if (upperLeft) std::swap(t, b);
    // Maps screen points to clip space. For 1280 x 720, x 0 and 1280 go to -1 and 1, and y 0 and
    // 720 go to 1 and -1. Each inner array is a column to GL, so it is passed untransposed.
    const float projection[4][4] = {
        {2.0f / (r - l), 0.0f, 0.0f, 0.0f},
        {0.0f, 2.0f / (t - b), 0.0f, 0.0f},
        {0.0f, 0.0f, -1.0f, 0.0f},
        {(r + l) / (l - r), (t + b) / (b - t), 0.0f, 1.0f},
    };
    // Uniforms belong to a program, so both need the values before either draws.
    for (Program* p : {&textured, &solid}) {
        glUseProgram(p->id);
        if (p->texture >= 0) glUniform1i(p->texture, 0);
        glUniformMatrix4fv(p->projection, 1, GL_FALSE, &projection[0][0]);
    }
    // A sampler object left on the unit would override the filters set on the textures themselves.
    if (gles || glVersion >= 330) glBindSampler(0, 0);

    DrawMeshes(meshes, fbWidth, fbHeight, scaleX, scaleY);
    if (imgui && imgui->CmdListsCount > 0) DrawImGui(*imgui, fbWidth, fbHeight, scaleX, scaleY);

    // Buffers of canvases gone since the last frame.
    for (auto it = buffers.begin(); it != buffers.end();) {
        // DrawMeshes marked what it drew. The mark is cleared for the next frame, and an unmarked
        // entry is deleted. A mesh that is left out for one drawn frame and then returns gets new
        // buffers and a full upload.
        if (it->used) {
            it->used = false;
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->vao);
        const GLuint names[2] = {it->vbo, it->ibo};
        glDeleteBuffers(2, names);
        it = buffers.erase(it);
    }
    saved.Restore(gles, glVersion);
}

void UiGlRenderer::DrawMeshes(const std::vector<const UiMesh*>& meshes, int, int fbHeight, float scaleX,
                              float scaleY) {
    // These three locals mirror the GL state so that repeated settings are skipped. They start at
    // values that force the first program and texture bind, and at blending on, as Draw left it.
    const Program* current = nullptr;
    GLuint boundTexture = ~0u;
    bool blending = true;
    for (const UiMesh* mesh : meshes) {
        MeshBuffers& b = BuffersFor(*mesh);
        b.used = true;
        // Has to come before the upload: the element buffer target below refers to the bound
        // vertex array's own buffer, while the array buffer must be bound by hand.
        glBindVertexArray(b.vao);
        if (b.version != mesh->version) {
            glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(UiVertex)),
                         mesh->vertices.data(), GL_STATIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                         mesh->indices.data(), GL_STATIC_DRAW);
            b.version = mesh->version;
            ++uploads;
        }
        for (const UiDrawCommand& cmd : mesh->commands) {
            if (!Scissor(cmd.clip.x0, cmd.clip.y0, cmd.clip.x1, cmd.clip.y1, fbHeight, scaleX, scaleY))
                continue;
            // On GLES (mediump) the plain program's blended edges come out a shade apart from the
            // textured one's; there only opaque colour, the same at every pixel, skips the fetch.
            const bool plain = cmd.kind == UiDrawKind::Opaque || (cmd.kind == UiDrawKind::Solid && !gles);
            const Program* program = plain ? &solid : &textured;
            if (program != current) {
                glUseProgram(program->id);
                current = program;
            }
            if (!plain) {
                // The font marker is turned into a texture name only at draw time, so a mesh that
                // stays cached still picks up a texture UploadFonts has made anew.
                const GLuint texture =
                    cmd.texture == UiPainter::kFontAtlas ? fontTexture : static_cast<GLuint>(cmd.texture);
                if (texture != boundTexture) {
                    glBindTexture(GL_TEXTURE_2D, texture);
                    boundTexture = texture;
                }
            }
            // Opaque colour replaces what is there; blending would give the same pixel, slower.
            const bool blend = cmd.kind != UiDrawKind::Opaque;
            if (blend != blending) {
                blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
                blending = blend;
            }
            // With an element buffer bound, the last argument is a byte offset: first index 6 is
            // byte 24, at four bytes an index.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.firstIndex) * 4u));
            ++drawCalls;
        }
    }
    // DrawImGui does not set blending itself, so it must be on again when an opaque command came
    // last.
    if (!blending) glEnable(GL_BLEND);
}

void UiGlRenderer::DrawImGui(ImDrawData& data, int, int fbHeight, float scaleX, float scaleY) {
    glUseProgram(textured.id);
    glBindVertexArray(streamVao);
    // Leaves the stream buffers bound to both targets, so the glBufferData calls in the loop fill
    // them without further binds.
    SetUpVertexArray(streamVao, streamVbo, streamIbo);
    // Clip rectangles are given in ImGui's own space, as two corners in x, y and z, w; subtracting
    // the display position from both makes them start at the origin.
    const ImVec2 offset = data.DisplayPos;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        // Each list replaces the contents of the same two buffers, so its commands have to be
        // drawn before the next list is loaded.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx), list->IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Commands that carry a callback are passed over; the callback is not run.
            if (cmd.UserCallback) continue;
            if (!Scissor(cmd.ClipRect.x - offset.x, cmd.ClipRect.y - offset.y, cmd.ClipRect.z - offset.x,
                         cmd.ClipRect.w - offset.y, fbHeight, scaleX, scaleY)) {
                continue;
            }
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID())));
            // ImDrawIdx is 16 or 32 bits depending on how ImGui is configured, so both the index
            // type and the byte offset follow its size.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)));
            ++drawCalls;
        }
    }
}

}  // namespace engine
