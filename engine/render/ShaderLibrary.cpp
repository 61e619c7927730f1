/*
 * Supplies the GLSL text of the mesh, depth and billboard programs. The shared ST_ blocks are
 * joined to the raw strings as adjacent literals, so several vertex shaders use one copy of the
 * lighting and skinning code. The sources carry no version line: VersionHeader's text has to come
 * first, then any defines that choose a variant, then the source. ST_TEXTURED and ST_SHADOWED must
 * be set alike for both mesh stages, because they add outputs in one and the matching inputs in
 * the other.
 */
#include "engine/render/ShaderLibrary.h"

namespace engine {

// GLSL wants the version directive ahead of all other code. The ES text also sets precisions,
// because ES 3.00 gives fragment shaders no default for float and gives sampler2DShadow none in
// either stage; desktop GLSL needs neither.
const char* ShaderLibrary::VersionHeader(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
                  "sampler2DShadow;\n"
                : "#version 330 core\n";
}

// Lighting shared by meshes and billboards. Directional lights come first in the arrays and are
// lit per pixel (the first one shadowed); point lights and fog are worked out per vertex, which
// keeps software rasterisers fast and still gives soft floodlight pools.
#define ST_LIGHTING_GLSL                                                          \
    "uniform vec3 uAmbient;\n"                                                    \
    "uniform int uDirectionalCount;\n"                                            \
    "uniform int uLightCount;\n"                                                  \
    "uniform vec4 uLightVector[4];\n" /* xyz direction (w 0) or position (w 1) */ \
    "uniform vec4 uLightColor[4];\n"  /* rgb times intensity, w range */          \
    "uniform vec3 uFogColor;\n"                                                   \
    "uniform float uFogDensity;\n"                                                \
    "uniform vec3 uCameraPos;\n"

// PointLights starts from the ambient light and adds the lights after the directional ones, which
// callers add themselves. Brightness falls with the square of the remaining range: at 5 m from a
// light of range 10, fall is 0.5 and a quarter is left. A wrap of 0 lights only facing surfaces,
// while 0.35 keeps that share on the far side. The 1e-4 floor avoids dividing by zero at the light
// itself. FogFactor is the share of surface colour that survives: density 0.01 at 100 m gives
// exp(-1), about 0.37.
#define ST_VERTEX_LIGHTING_GLSL                                                       \
    "vec3 PointLights(vec3 world, vec3 normal, float wrap) {\n"                       \
    "    vec3 sum = uAmbient;\n"                                                      \
    "    for (int i = uDirectionalCount; i < uLightCount; ++i) {\n"                   \
    "        vec3 d = uLightVector[i].xyz - world;\n"                                 \
    "        float dist = max(length(d), 1e-4);\n"                                    \
    "        float fall = clamp(1.0 - dist / uLightColor[i].w, 0.0, 1.0);\n"          \
    "        float facing = wrap + (1.0 - wrap) * max(dot(normal, d / dist), 0.0);\n" \
    "        sum += uLightColor[i].rgb * (fall * fall * facing);\n"                   \
    "    }\n"                                                                         \
    "    return sum;\n"                                                               \
    "}\n"                                                                             \
    "float FogFactor(vec3 world) {\n"                                                 \
    "    float d = length(uCameraPos - world) * uFogDensity;\n"                       \
    "    return exp(-d * d);\n"                                                       \
    "}\n"

// Skinned meshes blend up to four bone matrices per vertex; the rig has 17 bones, a few dozen
// uniforms, well inside what WebGL2 guarantees.
#define ST_SKINNING_GLSL \
    "#ifdef ST_SKINNED\n" \
    "layout(location = 4) in vec4 aBones;    // up to four bones per vertex\n" \
    "layout(location = 5) in vec4 aWeights;  // their weights, summing to 1\n" \
    "uniform mat4 uBones[ST_MAX_BONES];      // bind pose to pose, in the model's space\n" \
    "mat4 Skin() {\n" \
    "    return uBones[int(aBones.x + 0.5)] * aWeights.x + uBones[int(aBones.y + 0.5)] * aWeights.y +\n" \
    "           uBones[int(aBones.z + 0.5)] * aWeights.z + uBones[int(aBones.w + 0.5)] * aWeights.w;\n" \
    "}\n" \
    "#endif\n"

// The mesh programs light per vertex and hand the fragment stage a multiplier and an addend
// for its texel, fog already folded in: a software rasteriser pays for every interpolated value
// and every operation per pixel, and at 720p there are a million of them.
const char* ShaderLibrary::MeshVertex() {
    // Fog is linear in the colour, so the whole result reduces to texel * vMul + vAdd, with
    // emission and shine in the addend because the texel must not tint them. Under ST_SHADOWED,
    // directional light 0 skips the sums and travels separately; adding it to both would count it
    // twice and leave it visible in shadow. Light vectors point the way the light travels, hence
    // the minus sign. The shine exponent grows with uSpecular, from near 8 up to 64 at 1; 0.5
    // gives 36. Unlit meshes keep a light of 1.
    return ST_LIGHTING_GLSL ST_VERTEX_LIGHTING_GLSL ST_SKINNING_GLSL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
uniform int uFlags;  // 2 lit, 8 fog, 32 double-sided
uniform float uSpecular;
uniform vec4 uColor;
uniform vec3 uEmission;
#ifdef ST_TEXTURED
out vec2 vUv;
#endif
out vec4 vMul;  // times the texel: colour, light and fog; alpha
out vec3 vAdd;  // plus: emission and fog colour
#ifdef ST_SHADOWED
out vec4 vShadow;
out vec3 vShadowMul;  // the shadowed light's share of vMul, and of the shine, both scaled
out vec3 vShadowAdd;  // by the shadow per pixel
#endif
void main() {
#ifdef ST_SKINNED
    mat4 skin = Skin();
    vec4 world = uModel * (skin * vec4(aPosition, 1.0));
    vec3 n = normalize(uNormalMatrix * (mat3(skin) * aNormal));
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
#endif
#ifdef ST_TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    vec3 light = vec3(1.0);
    vec3 shine = vec3(0.0);
    vec3 shadowLight = vec3(0.0);
    vec3 shadowShine = vec3(0.0);
    if ((uFlags & 2) != 0) {
        // Lighting per vertex: the stadium's surfaces are flat or gently curved, and software
        // rasterisers cannot afford it per pixel at 720p. Only the shadow is looked up per pixel.
        bool twoSided = (uFlags & 32) != 0;
        light = PointLights(world.xyz, n, 0.0);
        vec3 toEye = normalize(uCameraPos - world.xyz);
        for (int i = 0; i < uDirectionalCount; ++i) {
            vec3 l = -uLightVector[i].xyz;
            float facing = dot(n, l);
            vec3 direct = uLightColor[i].rgb * (twoSided ? abs(facing) : max(facing, 0.0));
            vec3 highlight = vec3(0.0);
            if (uSpecular > 0.0) {
                highlight = direct * pow(max(dot(n, normalize(l + toEye)), 0.0), 8.0 + 56.0 * uSpecular) * uSpecular;
            }
#ifdef ST_SHADOWED
            if (i == 0) {
                shadowLight = direct;
                shadowShine = highlight;
                continue;
            }
#endif
            light += direct;
            shine += highlight;
        }
    }
    float fog = (uFlags & 8) != 0 ? FogFactor(world.xyz) : 1.0;
    vec4 base = uColor * aColor;
    vMul = vec4(base.rgb * light * fog, base.a);
    vAdd = (shine + uEmission) * fog + uFogColor * (1.0 - fog);
#ifdef ST_SHADOWED
    vShadow = uShadowMatrix * world;
    vShadowMul = base.rgb * shadowLight * fog;
    vShadowAdd = shadowShine * fog;
#endif
    gl_Position = uViewProj * world;
}
)";
}

// Completes the sum begun in MeshVertex. The shadow factor scales only vShadowMul and vShadowAdd,
// so ambient, point lights, the other directional lights, emission and fog colour stay the same in
// shadow. The cutout test uses the texel's alpha times the interpolated one, so a fading material
// colour can also push pixels under the cutoff.
const char* ShaderLibrary::MeshFragment() {
    // ShadowFactor divides by w and moves the -1..1 clip range to the 0..1 range of the map.
    // Positions outside the map count as lit, so surfaces beyond its reach do not turn dark. The
    // lookup yields 1 for lit and 0 for shadowed; with a strength of 0.6 a fully shadowed pixel
    // keeps 0.4 of the light. A sampler2DShadow needs a depth texture with comparison switched on.
    return R"(
#ifdef ST_TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
in vec4 vMul;
in vec3 vAdd;
uniform float uAlphaCutoff;
out vec4 fragColor;

#ifdef ST_SHADOWED
in vec4 vShadow;
in vec3 vShadowMul;
in vec3 vShadowAdd;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;

float ShadowFactor() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    // One hardware-filtered tap: a soft one-texel edge for the price of one lookup.
    return mix(1.0, texture(uShadowMap, p), uShadowStrength);
}
#endif

void main() {
#ifdef ST_TEXTURED
    // A variant of its own: under a branch the lookup would be paid for by untextured surfaces too.
    vec4 texel = texture(uTexture, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
    float alpha = vMul.a * texel.a;
#ifdef ST_CUTOUT
    // Only the cutout variant may discard: a discard anywhere in a shader costs early depth tests.
    if (alpha < uAlphaCutoff) discard;
#endif
#ifdef ST_SHADOWED
    // A variant of its own rather than a branch: software rasterisers run both sides of a branch.
    float shadow = ShadowFactor();
    vec3 color = texel.rgb * (vMul.rgb + vShadowMul * shadow) + vShadowAdd * shadow + vAdd;
#else
    vec3 color = texel.rgb * vMul.rgb + vAdd;
#endif
    fragColor = vec4(color, alpha);
}
)";
}

const char* ShaderLibrary::DepthVertex() {
    // Applies skin, model and view-projection in the same order as MeshVertex, so given the same
    // matrices the depth follows the posed mesh; a change to one must be made in the other.
    // Attribute locations 0, 4 and 5 also agree, which lets both programs read the same vertex
    // layout.
    return ST_SKINNING_GLSL R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() {
#ifdef ST_SKINNED
    gl_Position = uViewProj * (uModel * (Skin() * vec4(aPosition, 1.0)));
#else
    gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0));
#endif
}
)";
}

const char* ShaderLibrary::DepthFragment() {
    // Depth is written by the rasteriser, so the colour is a mere constant. With no texture lookup
    // or discard, cutout meshes drawn with this leave the depth of their whole triangles.
    return R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";
}

// Billboards come in two programs: ST_CROWD for upright spectator cards, lit and fogged once per
// card on the CPU (a crowd is thousands of corners a software rasteriser would light one by one),
// and free-turning particles lit here.
const char* ShaderLibrary::BillboardVertex() {
    // For crowds iPosition is the foot of the card, and flattening uCamRight keeps it upright;
    // particles turn about their centre, hence the 0.5 taken from aCorner.y. One variation value
    // picks the figure and offsets its hop and arm rhythm: 0.6 with 4 columns gives column 2, and
    // the min keeps 1.0 in the last column. With two rows, v covers 0.5..1 for seated figures and
    // 0..0.5 for raised arms. Both variants write the same four outputs, so one fragment source
    // serves them.
    return ST_LIGHTING_GLSL ST_VERTEX_LIGHTING_GLSL R"(
layout(location = 0) in vec2 aCorner;     // x -0.5..0.5, y 0..1
layout(location = 1) in vec3 iPosition;
layout(location = 2) in vec2 iSize;
layout(location = 3) in vec4 iColor;
layout(location = 4) in vec2 iParams;     // variation (crowd) or rotation in degrees (particles)
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
uniform int uFlags;                        // 2 lit, 8 fog
uniform float uAtlasColumns;
uniform float uAtlasRows;
uniform float uTime;
uniform float uBounce;
uniform float uBounceSpeed;
uniform float uCheer;                      // 0..1: the share of a crowd with its arms up at a time
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out float vFog;
#ifdef ST_CROWD
layout(location = 5) in vec4 iLight;      // the card's light (rgb) and fog factor (a)
void main() {
    vec3 world = (uModel * vec4(iPosition, 1.0)).xyz;
    vec3 right = normalize(vec3(uCamRight.x, 0.0, uCamRight.z));
    float hop = max(0.0, sin(uTime * uBounceSpeed + iParams.x * 37.0)) * uBounce;
    vec3 corner = world + right * (aCorner.x * iSize.x) + vec3(0.0, aCorner.y * iSize.y + hop, 0.0);
    float column = min(floor(iParams.x * uAtlasColumns), uAtlasColumns - 1.0);
    // An atlas of two rows has each figure again with its arms up in the lower row; each member
    // raises them in its own slow rhythm, the more often the more the crowd is roused.
    float rows = max(uAtlasRows, 1.0);
    float wave = 0.5 + 0.5 * sin(uTime * 1.3 + iParams.x * 91.0);
    float raised = rows > 1.5 && uCheer > 0.0 ? step(1.0 - uCheer, wave) : 0.0;
    vUv = vec2((column + aCorner.x + 0.5) / uAtlasColumns, (aCorner.y + rows - 1.0 - raised) / rows);
    vColor = iColor;
    vLight = iLight.rgb;
    vFog = iLight.a;
    gl_Position = uViewProj * vec4(corner, 1.0);
}
#else
uniform vec3 uFacing;                      // towards the camera
void main() {
    vec3 world = (uModel * vec4(iPosition, 1.0)).xyz;
    float a = radians(iParams.y);
    vec2 c = vec2(aCorner.x, aCorner.y - 0.5);
    vec2 r = vec2(c.x * cos(a) - c.y * sin(a), c.x * sin(a) + c.y * cos(a));
    vec3 corner = world + (uCamRight * r.x * iSize.x) + (uCamUp * r.y * iSize.y);
    vUv = aCorner + vec2(0.5, 0.0);
    vColor = iColor;
    vLight = vec3(1.0);
    if ((uFlags & 2) != 0) {
        // Flat cards: lit at the card, wrapped so the side away from a light is not black.
        vLight = PointLights(world, uFacing, 0.35);
        for (int i = 0; i < uDirectionalCount; ++i) {
            vLight += uLightColor[i].rgb * (0.35 + 0.65 * max(dot(uFacing, -uLightVector[i].xyz), 0.0));
        }
    }
    vFog = (uFlags & 8) != 0 ? FogFactor(corner) : 1.0;
    gl_Position = uViewProj * vec4(corner, 1.0);
}
#endif
)";
}

// A texel counts as grey when its largest and smallest channels differ by at most 0.04: (0.50,
// 0.50, 0.52) takes the member's colour, (0.8, 0.6, 0.5) keeps its own. Colour is lit before fog
// is mixed in, so light does not brighten the fog; vFog = 1 means no fog. Only crowd cards
// discard, while particles keep their soft alpha for blending. uFogColor is declared again because
// the shared lighting block is part of the vertex source alone.
const char* ShaderLibrary::BillboardFragment() {
    return R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in float vFog;
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 tex = texture(uTexture, vUv);
#ifdef ST_CROWD
    // Grey parts of the atlas (shirts, scarves) take the member's colour; skin and hair keep theirs.
    float grey = step(max(tex.r, max(tex.g, tex.b)) - min(tex.r, min(tex.g, tex.b)), 0.04);
    vec4 color = vec4(mix(tex.rgb, tex.rgb * vColor.rgb, grey), tex.a * vColor.a);
    if (color.a < uAlphaCutoff) discard;
#else
    vec4 color = tex * vColor;
#endif
    fragColor = vec4(mix(uFogColor, color.rgb * vLight, vFog), color.a);
}
)";
}

#undef ST_LIGHTING_GLSL
#undef ST_VERTEX_LIGHTING_GLSL
#undef ST_SKINNING_GLSL

}  // namespace engine
