/*
 * Keeps the GLSL text of the programs as separate pieces and joins them, on request, into one
 * vertex and one fragment source. The pieces fit together by name alone: what a vertex piece
 * writes out (vWorld, vUv, vRay) must be declared the same way in the fragment piece it is paired
 * with. The surface programs share one vertex piece and one common block holding the Lighting and
 * ApplyFog functions, and each adds its own main. Optional effects are chosen by #define lines
 * ahead of the pieces, so every set of defines needs a program of its own.
 */
#include "engine/render/GlShaderSources.h"

namespace engine::gl {

namespace {

// The world position is worked out once and handed on, since lighting, shadows and fog all measure
// from it. The locations 0 to 4 are the contract with the vertex data: position, normal, two sets
// of texture coordinates, colour. uLightmapST holds a scale in xy and an offset in zw that place
// the mesh in its part of the lightmap: with (0.5, 0.5, 0.5, 0.0) the corner (1, 1) of aUv2 lands
// on (1.0, 0.5).
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec4 aColor;
uniform mat4 uModel, uView, uProj;
uniform mat3 uNormalMat;
uniform vec4 uLightmapST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv2;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = normalize(uNormalMat * aNormal);
    vUv = aUv;
    vUv2 = aUv2 * uLightmapST.xy + uLightmapST.zw;
    vColor = aColor;
    gl_Position = uProj * uView * w;
}
)";

// Shared by every mesh program: lights, lightmap and linear fog.
const char* kSurfaceCommon = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vUv2;
in vec4 vColor;
out vec4 oColor;
uniform vec3 uCameraPos;
uniform vec4 uAmbient;
// The frame's light count is built into each program (LIGHT_COUNT): a loop of a fixed count unrolls, where
// the software renderer pays a mask test and spilled variables on every turn of a loop of uniform length.
#ifndef LIGHT_COUNT
#define LIGHT_COUNT 0
#endif
uniform vec4 uLightPos[4];
uniform vec4 uLightDir[4];
uniform vec4 uLightColor[4];
uniform int uFog;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform sampler2D uLightmap;
uniform int uHasLightmap;
uniform float uTime;
uniform int uShadowLight;
uniform mat4 uShadowVP;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform int uReceiveShadows;
// The software renderer runs both sides of a branch, so the shadow lookups exist only in the programs
// drawn while the main light casts shadows (MAIN_LIGHT_SHADOWS).
#ifdef MAIN_LIGHT_SHADOWS
// How much of the shadow light reaches p: 1 in the open, down to 1 - strength in full shadow. One lookup:
// the map's linear filtering compares the four nearest texels and blends the results.
float ShadowFactor(vec3 p, vec3 n) {
    if (uReceiveShadows == 0) return 1.0;
    vec4 c = uShadowVP * vec4(p + n * 0.04, 1.0);
    vec3 s = c.xyz / c.w * 0.5 + 0.5;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    return mix(1.0, texture(uShadowMap, vec3(s.xy, s.z - 0.002)), uShadowStrength);
}
#endif
vec3 Lighting(vec3 n, vec3 albedo, float smoothness, float metallic, vec3 p) {
    vec3 v = normalize(uCameraPos - p);
    vec3 ambient = uAmbient.rgb;
    if (uHasLightmap != 0) ambient = texture(uLightmap, vUv2).rgb;
    vec3 diffuse = albedo * (1.0 - metallic * 0.7);
    vec3 specColor = mix(vec3(0.04), albedo, metallic);
    float power = exp2(10.0 * smoothness + 1.0);
    vec3 c = diffuse * ambient;
#ifdef MAIN_LIGHT_SHADOWS
    float shadow = ShadowFactor(p, n);
#endif
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        vec3 l;
        float att = 1.0;
        if (uLightPos[i].w < 0.5) {
            l = -uLightDir[i].xyz;
        } else {
            vec3 d = uLightPos[i].xyz - p;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float r = max(uLightColor[i].a, 1e-4);
            att = clamp(1.0 - dist / r, 0.0, 1.0);
            att *= att;
        }
#ifdef MAIN_LIGHT_SHADOWS
        if (i == uShadowLight) att *= shadow;
#endif
        float ndl = max(dot(n, l), 0.0);
        vec3 h = normalize(l + v);
        float highlight = pow(max(dot(n, h), 0.0), power) * smoothness;
        c += (diffuse * ndl + specColor * highlight * ndl) * uLightColor[i].rgb * att;
    }
    return c;
}
vec3 ApplyFog(vec3 c, vec3 p) {
    if (uFog == 0) return c;
    float d = length(p - uCameraPos);
    float f = clamp((uFogRange.y - d) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    return mix(uFogColor.rgb, c, f);
}
)";

// Lighting replaces the ambient colour by the lightmap when there is one, then adds the lights; a
// point light at half its range counts (1 - 0.5) squared, or 0.25. Emission comes after the
// lighting, so shadow does not dim it, but before the fog, so distance still hides it: with a fog
// range of 10 to 50, a surface 30 away is half fog. Alpha passes through unfogged for blending.
// With UNLIT only the Lighting call goes; emission and fog stay.
const char* kLit = R"(
uniform vec4 u_Color;
uniform sampler2D u_MainTex;
uniform vec4 u_MainTex_ST;
uniform vec4 u_EmissionColor;
uniform float u_Smoothness;
uniform float u_Metallic;
void main() {
    vec4 base = texture(u_MainTex, vUv * u_MainTex_ST.xy + u_MainTex_ST.zw) * u_Color * vColor;
#ifdef UNLIT
    vec3 c = base.rgb;
#else
    vec3 c = Lighting(normalize(vNormal), base.rgb, u_Smoothness, u_Metallic, vWorld);
#endif
    c += u_EmissionColor.rgb;
    oColor = vec4(ApplyFog(c, vWorld), base.a);
}
)";

// The uniforms follow material property names with a u in front, hence the uneven underscores: the
// glTF loader sets Body_Paint and _BaseTexture, read here as uBody_Paint and u_BaseTexture.
// Occlusion darkens the lit colour but not the emission. Only the base texture is tiled; the
// occlusion and emission maps use the plain vUv. The noise gives one value to each cell an eighth
// of a unit wide and changes with uTime; it shows only while uElectric_Power is not zero. The
// exponent is held at 0.01 or more because pow(0, 0) is undefined in GLSL.
const char* kCarBody = R"(
uniform vec4 uBody_Paint;
uniform sampler2D u_BaseTexture;
uniform vec4 uBase_Texture_Tiling;
uniform float uSmoothness;
uniform float uMetallic;
uniform sampler2D u_AOTexture;
uniform float u_AOIntensity;
uniform vec4 uEmission_Color;
uniform sampler2D uEmission_Map;
uniform float uIntensity_Light;
uniform float uElectric_Power;
uniform float uNoise_Strength;
uniform vec4 u_Emission_Color;
uniform sampler2D u_Emission_Texture;
uniform float u_Fresnel;
uniform float u_Emission_Stength;
uniform float u_Emission_Tiling;
uniform float u_Speed_2_Y;
uniform float u_Speed_2_X;
uniform float u_Speed_1_X_Y;
void main() {
    vec3 n = normalize(vNormal);
    vec2 uv = vUv * uBase_Texture_Tiling.xy + uBase_Texture_Tiling.zw;
    vec3 albedo = texture(u_BaseTexture, uv).rgb * uBody_Paint.rgb * vColor.rgb;
    float smoothness = uSmoothness;
#ifdef RAIN
    albedo *= 0.8;
    smoothness = min(1.0, smoothness + 0.3);
#endif
    float ao = mix(1.0, texture(u_AOTexture, vUv).r, clamp(u_AOIntensity, 0.0, 1.0));
    vec3 c = Lighting(n, albedo, smoothness, uMetallic, vWorld) * ao;
    vec3 emission = uEmission_Color.rgb * texture(uEmission_Map, vUv).rgb * uIntensity_Light;
    float noise = fract(sin(dot(floor(vWorld * 8.0) + uTime, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
    emission += vec3(0.45, 0.75, 1.0) * uElectric_Power * (6.0 + uNoise_Strength * 40.0 * noise);
#ifdef EVO
    vec3 v = normalize(uCameraPos - vWorld);
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), max(u_Fresnel, 0.01));
    vec2 euv = vUv * u_Emission_Tiling + vec2(u_Speed_2_X, u_Speed_2_Y) * uTime + vec2(u_Speed_1_X_Y) * uTime;
    emission += u_Emission_Color.rgb * texture(u_Emission_Texture, euv).rgb * (u_Emission_Stength * 10.0 + fresnel);
#endif
    oColor = vec4(ApplyFog(c + emission, vWorld), 1.0);
}
)";

// Particles and skid marks take no light, only texture, tint and vertex colour multiplied
// together. The fog changes the colour and leaves alpha alone, so a faded edge stays faded at a
// distance.
const char* kParticles = R"(
uniform vec4 u_Color;
uniform sampler2D u_MainTex;
uniform vec4 u_MainTex_ST;
void main() {
    vec4 c = texture(u_MainTex, vUv * u_MainTex_ST.xy + u_MainTex_ST.zw) * u_Color * vColor;
    oColor = vec4(ApplyFog(c.rgb, vWorld), c.a);
}
)";

// Only the position is read, so the same vertex data serves whatever else it carries. uLightVP has
// to be the same matrix that ShadowFactor gets as uShadowVP, or the stored depths and the
// looked-up ones do not compare.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightVP;
void main() { gl_Position = uLightVP * uModel * vec4(aPos, 1.0); }
)";

// The empty main is enough: the pipeline writes the depth itself, and no colour is put out.
const char* kDepthFragment = R"(
void main() {}
)";

// One triangle made from the vertex number alone, with no attributes to read. Vertices 0, 1 and 2
// give p = (0, 0), (2, 0) and (0, 2), so the corners lie at (-1, -1), (3, -1) and (-1, 3). The
// screen is the part where vUv runs from 0 to 1; the rest is clipped.
const char* kFullscreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The sky lies on the far plane, drawn after the opaque surfaces where nothing covers it. The view ray
// from the near to the far plane is affine across the screen, so the corners' rays are interpolated.
const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInvViewProj * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The interpolated ray is not of unit length, so it is normalised for each pixel before its height
// is used. At y = 0 both halves give the horizon colour, so they meet without a seam. The square
// root makes the colour leave the horizon quickly: at y = 0.25 it is already half way.
const char* kSky = R"(
in vec3 vRay;
out vec4 oColor;
uniform vec4 u_Tint;
uniform vec4 u_HorizonColor;
uniform vec4 u_GroundColor;
uniform float u_Exposure;
void main() {
    float y = normalize(vRay).y;
    vec3 towards = y >= 0.0 ? u_Tint.rgb : u_GroundColor.rgb;
    vec3 c = mix(u_HorizonColor.rgb, towards, sqrt(abs(y)));
    oColor = vec4(c * u_Exposure, 1.0);
}
)";

// The scaled picture drawn at the screen's size: a textured pass is several times quicker on the software
// renderer than its scaling blit.
const char* kScaleUp = R"(
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
void main() { oColor = vec4(texture(uSource, vUv).rgb, 1.0); }
)";

// The order matters: the lens bends uv first, so the later lookups start from the bent position,
// and colour grading works on the blurred result. Distance turns stored depth back into view
// distance: depth 0 gives uNearFar.x and depth 1 gives uNearFar.y. The depth blur averages 25
// samples, the centre already being in sum, and reaches 6 pixels at full strength. Contrast turns
// about 0.5, so a contrast of 2 takes 0.75 to 1.0. The vignette uses the unbent vUv and so stays
// fixed to the screen, reaching full strength before the corners.
const char* kPost = R"(
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform sampler2D uDepth;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec4 uFilter;
uniform float uVignette;
uniform vec4 uVignetteColor;
uniform float uBloom;
uniform float uBloomThreshold;
uniform float uLens;
uniform float uRadialBlur;
uniform vec2 uDofRange;
uniform vec2 uNearFar;
uniform float uShafts;
uniform vec2 uShaftsCenter;
vec3 Sample(vec2 uv) {
    return texture(uSource, clamp(uv, 0.0, 1.0)).rgb;
}
float Distance(vec2 uv) {
    float z = texture(uDepth, uv).r * 2.0 - 1.0;
    return 2.0 * uNearFar.x * uNearFar.y / (uNearFar.y + uNearFar.x - z * (uNearFar.y - uNearFar.x));
}
void main() {
    vec2 uv = vUv;
    vec2 d = uv - 0.5;
    // Each effect is built in only while it shows (LENS, DOF, RADIAL_BLUR, SHAFTS): the software renderer
    // would run the lookups of a switched-off branch for every pixel.
#ifdef LENS
    uv = 0.5 + d * (1.0 + uLens * 0.5 * dot(d, d) * 4.0) / (1.0 + max(uLens, 0.0) * 0.5);
#endif
    vec3 c = Sample(uv);
#ifdef DOF
    {
        float coc = clamp((Distance(uv) - uDofRange.x) / max(uDofRange.y - uDofRange.x, 0.001), 0.0, 1.0);
        vec2 px = coc * 3.0 / vec2(textureSize(uSource, 0));
        vec3 sum = c;
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                if (i != 0 || j != 0) sum += Sample(uv + vec2(i, j) * px);
        c = sum / 25.0;
    }
#endif
#ifdef RADIAL_BLUR
    {
        vec3 sum = c;
        for (int i = 1; i < 8; ++i) sum += Sample(uv - (uv - 0.5) * uRadialBlur * 0.8 * float(i) / 7.0);
        c = sum / 8.0;
    }
#endif
#ifdef SHAFTS
    {
        vec3 sum = vec3(0.0);
        for (int i = 0; i < 8; ++i) {
            vec3 s = Sample(mix(uv, uShaftsCenter, float(i) / 8.0));
            sum += max(s - 0.8, 0.0) * (1.0 - float(i) / 8.0);
        }
        c += sum / 8.0 * uShafts * 4.0;
    }
#endif
    c = c * uExposure * uFilter.rgb;
    c = (c - 0.5) * uContrast + 0.5;
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, uSaturation);
    c += max(c - uBloomThreshold, 0.0) * uBloom;
    float v = smoothstep(0.3, 0.9, length(vUv - 0.5) * 1.4142) * uVignette;
    c = mix(c, uVignetteColor.rgb, v);
    oColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace

// GLSL wants the version line before anything else, so it opens both sources, and the defines
// follow it because the pieces test them. Without a LIGHT_COUNT among them the common block falls
// back to 0 and the surfaces get ambient light only.
ProgramSource SourceFor(std::string_view program, const std::string& defines) {
    std::string head = "#version 330 core\n" + defines;
    std::string mesh = head + kMeshVertex, surface = head + kSurfaceCommon;
    // The common block must come before the body, which uses its inputs, its oColor and its
    // functions without declaring them.
    if (program == "lit") return {mesh, surface + kLit};
    // UNLIT can stand after the common block, since only kLit tests it.
    if (program == "unlit") return {mesh, surface + "#define UNLIT\n" + kLit};
    if (program == "carbody") return {mesh, surface + kCarBody};
    if (program == "particles" || program == "skidmarks") return {mesh, surface + kParticles};
    if (program == "depth") return {head + kDepthVertex, head + kDepthFragment};
    // The surfaces' own vertex program, so the depth it leaves matches theirs exactly.
    if (program == "prepass") return {mesh, head + kDepthFragment};
    if (program == "sky") return {head + kSkyVertex, head + kSky};
    // The post and scale programs both read vUv from the full-screen triangle, so neither needs
    // vertex data.
    if (program == "post") return {head + kFullscreenVertex, head + kPost};
    if (program == "scale") return {head + kFullscreenVertex, head + kScaleUp};
    return {};
}

}  // namespace engine::gl
