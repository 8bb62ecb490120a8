/*
 * Draws the engine's cameras with OpenGL 3.3 on an SDL window, shown or hidden. Meshes, textures
 * and render targets get their GPU copies on first use and new ones when the source's version
 * number changes. As its settings call for, a camera goes through the shadow map, a depth-only
 * pass, the opaque items, the sky, the blended items and a post pass. Cameras without a target of
 * their own share one screen picture, which is scaled to the screen's size for overlays,
 * read-backs and the end of the frame.
 */
#include "engine/render/GlRenderBackend.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>
#include <tuple>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GlFrameProfiler.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/PostEffects.h"
#include "engine/render/VolumeProfile.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
// The GL driver keeps a few allocations for the life of the process; they are not ours to free.
#define DRIVER_ALLOCATIONS_BEGIN __lsan_disable()
// The two calls nest by count, so each BEGIN needs its END on the same thread; a missing END would
// hide the engine's own leaks from then on.
#define DRIVER_ALLOCATIONS_END __lsan_enable()
// Leak reports name the driver's modules only while they stay mapped, so they are kept loaded, and what
// they keep at exit is not reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libgallium\nleak:libglapi\nleak:libEGL_mesa\n";
}
namespace {
// Reopens each loaded module by name with RTLD_NOLOAD, which loads nothing new, and RTLD_NODELETE,
// which keeps it mapped after a later dlclose. It covers only what is loaded at the time of the
// call, so it runs after the context has been created.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program is listed with an empty name and needs no pinning.
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // A non-zero value would stop the walk at this module.
            return 0;
        },
        nullptr);
}
}  // namespace
#define KEEP_DRIVER_LOADED KeepDriverLoaded()
#else
#define KEEP_DRIVER_LOADED
#define DRIVER_ALLOCATIONS_BEGIN
#define DRIVER_ALLOCATIONS_END
#endif

namespace engine {

namespace {

// Render queues up to this one are drawn before the sky (the items arrive sorted by queue).
constexpr int kOpaqueQueueEnd = 2500;

// A mesh's buffers on the GPU, with the indices of its sub-meshes back to back in one index
// buffer. The offsets in `ranges` count indices, not bytes, and `version` is the mesh version last
// uploaded.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint64_t version = 0;
    std::vector<std::pair<size_t, size_t>> ranges;  // offset, count per sub-mesh
};

// A texture's GPU copy, current while the id is non-zero and the version equals the texture's own.
struct GlTexture {
    GLuint id = 0;
    uint64_t version = 0;
};

// A framebuffer with its colour texture and at most one of the two depth attachments. `version`
// matters only for targets that belong to a RenderTexture; the screen's own targets are compared
// by size.
struct GlTarget {
    GLuint fbo = 0, color = 0, depth = 0, depthTexture = 0;
    int width = 0, height = 0;
    uint64_t version = 0;
};

// A GPU program with the uniform locations looked up so far. An id of 0 means that no source was
// found for it, and DrawItems skips such a program.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> uniforms;
    // Locations of each shader's properties, in the shader's property order.
    std::unordered_map<const Shader*, std::vector<GLint>> properties;
    // One program can serve several shaders, as programs are cached by name and defines, so the
    // locations are kept per shader. SetMaterial pairs this list with the shader's properties by
    // index, so the property list has to stay the same after the first call.
    const std::vector<GLint>& PropertyLocs(const Shader& s) {
        auto it = properties.find(&s);
        if (it != properties.end()) return it->second;
        std::vector<GLint> locs;
        // A property named "_Cull" is looked up as "u_Cull". One the program does not use gives
        // -1.
        for (const ShaderProperty& p : s.properties()) locs.push_back(Loc("u" + p.name));
        return properties.emplace(&s, std::move(locs)).first->second;
    }
    GLint Loc(const std::string& name) {
        auto it = uniforms.find(name);
        if (it != uniforms.end()) return it->second;
        // The result is cached even when it is -1. The glUniform calls ignore that location, so
        // setting an unused uniform does no harm and costs no repeated query.
        GLint l = glGetUniformLocation(id, name.c_str());
        uniforms.emplace(name, l);
        return l;
    }
};

// Hands the shader object back even when it does not compile: the error is logged here under the
// program's key, and the link step that follows then fails and is logged too.
GLuint Compile(GLenum kind, const std::string& src, const std::string& label) {
    GLuint s = glCreateShader(kind);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Shader " + label + " does not compile: " + log);
    }
    return s;
}

// Zeroing the struct at the end makes a second call do nothing, and makes the handle checks
// elsewhere see a target that has to be built.
void DestroyTarget(GlTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    if (t.depthTexture) glDeleteTextures(1, &t.depthTexture);
    t = {};
}

// `depthTexture`: the depth goes into a texture that a later pass can read, instead of a render buffer.
bool MakeTarget(GlTarget& t, int w, int h, bool depth, bool depthTexture = false) {
    // Rebuilding starts from nothing and resets the version to 0, which is why TargetFor sets the
    // version after this call. The new framebuffer is left bound, so code that draws next has to
    // bind the one it wants.
    DestroyTarget(t);
    // The size is recorded before the completeness check, so a target that fails is reported once
    // and not rebuilt on each request for the same size.
    t.width = w;
    t.height = h;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mip levels, and this texture has only one, so it would
    // count as incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depth && depthTexture) {
        glGenTextures(1, &t.depthTexture);
        glBindTexture(GL_TEXTURE_2D, t.depthTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // Depth is read as stored: a blend of two depths across an edge would belong to neither
        // surface.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depthTexture, 0);
    } else if (depth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) Log::Error("Render target " + std::to_string(w) + "x" + std::to_string(h) + " is incomplete");
    return ok;
}

}  // namespace

// Holds the context, the caches and the drawing steps. The steps share the context's state, so
// each puts back what the next ones rely on: depth test and depth writes on, blending off.
struct GlRenderBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool visible = false;
    // The core profile refuses to draw without a vertex array bound, so passes that use no vertex
    // buffers bind this empty one.
    GLuint emptyVao = 0;
    // A single white texel, bound where an item has no texture, so that multiplying by it changes
    // nothing.
    GLuint white = 0;
    // Reads the post pass's picture texel by texel: its taps land on texel centres or blur them anyway.
    GLuint nearest = 0;
    // shaderPrograms keeps pointers to these values, which a std::map leaves in place as it grows.
    std::map<std::string, Program> programs;
    // The program of each shader for a light count (up to kMaxLights), without and with the main light's
    // shadows.
    static constexpr int kMaxLights = 4;
    std::map<std::tuple<const Shader*, int, bool>, Program*> shaderPrograms;
    // These caches go by the object's address, so an entry has to be dropped through Forget before
    // another object can take over that address.
    std::unordered_map<const Mesh*, GlMesh> meshes;
    std::unordered_map<const Texture*, GlTexture> textures;
    std::unordered_map<const Texture*, GlTarget> targets;
    // The cameras draw the screen at the pipeline's render scale; `shown` is the picture at the screen's own
    // size, scaled up from it, that the interface overlay draws over at full sharpness and that the window
    // and read-backs get. At scale 1 the two are one target.
    GlTarget screen, shown, scratch;
    // Set when a camera draws to the screen picture and cleared once that picture has been scaled.
    // Overlays draw into `shown` without setting it, so the next request for the target does not
    // scale over them.
    bool shownStale = true;
    // The main light's depth from its side, sampled with comparison; always bound to its own unit.
    static constexpr int kShadowUnit = 15;
    // 1024 texels over the 60 m the map covers (6 cm each) at a quarter of the pixels of 2048.
    static constexpr int kShadowSize = 1024;
    // The winding of front faces on screen: the game's meshes wind counter-clockwise about their outward
    // normal, which the camera's flip of depth shows clockwise.
    static constexpr GLenum kFront = GL_CW, kMirroredFront = GL_CCW;
    GLuint shadowFbo = 0, shadowDepth = 0;
    // Written by ShadowPass and sent to the surface programs by SetFrame, so that lookups use the
    // same matrix the map was drawn with.
    Matrix4x4 shadowVP{1};
    GlFrameProfiler profiler;
    // The breakdown of the last profiled frame, held until TakeFrameStats moves it out.
    FrameStats stats;

    // The GL objects have to go while the context is still current, then the context, then the
    // window it was made for. Without a context there is nothing to delete here, and Create has
    // already released the window and SDL's video system.
    ~Impl() {
        if (!context) return;
        for (auto& [m, g] : meshes) {
            glDeleteVertexArrays(1, &g.vao);
            glDeleteBuffers(1, &g.vbo);
            glDeleteBuffers(1, &g.ebo);
        }
        for (auto& [t, g] : textures) glDeleteTextures(1, &g.id);
        for (auto& [t, g] : targets) DestroyTarget(g);
        DestroyTarget(screen);
        DestroyTarget(shown);
        DestroyTarget(scratch);
        for (auto& [n, p] : programs) glDeleteProgram(p.id);
        profiler.Release();
        glDeleteTextures(1, &white);
        glDeleteSamplers(1, &nearest);
        glDeleteTextures(1, &shadowDepth);
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteVertexArrays(1, &emptyVao);
        DRIVER_ALLOCATIONS_BEGIN;
        SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        DRIVER_ALLOCATIONS_END;
    }

    // Finds or builds the program for a name and a list of defines. For "post" with LENS and DOF
    // the key is "post+LENS+DOF" and the source gets two #define lines. The key follows the order
    // of the list, so callers keep to one order, or the same program would be built twice.
    Program& ProgramFor(const std::string& name, const std::vector<std::string>& defines) {
        std::string key = name;
        std::string defs;
        for (auto& d : defines) {
            key += "+" + d;
            defs += "#define " + d + "\n";
        }
        auto it = programs.find(key);
        if (it != programs.end()) return it->second;
        // The entry is stored before the build, so a name without source logs its error once, and
        // later calls get the same entry with id 0.
        Program& p = programs[key];
        gl::ProgramSource src = gl::SourceFor(name, defs);
        if (src.vertex.empty()) {
            Log::Error("No GPU program named " + name);
            return p;
        }
        DRIVER_ALLOCATIONS_BEGIN;
        GLuint vs = Compile(GL_VERTEX_SHADER, src.vertex, key),
               fs = Compile(GL_FRAGMENT_SHADER, src.fragment, key);
        p.id = glCreateProgram();
        glAttachShader(p.id, vs);
        glAttachShader(p.id, fs);
        glLinkProgram(p.id);
        DRIVER_ALLOCATIONS_END;
        // While attached, the shaders are only marked for deletion; the driver frees them together
        // with the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048];
            glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
            Log::Error("GPU program " + key + " does not link: " + log);
        }
        return p;
    }

    // Lights past the first four are left out. ProgramFor compiles this count in as LIGHT_COUNT
    // and SetFrame fills that many lights, so both have to take it from here.
    static int LightCount(const FrameLighting& l) {
        return std::min<int>(kMaxLights, static_cast<int>(l.lights.size()));
    }

    // Picks the variant of a shader's program for the current lights. Shadows count only when the
    // casting light is among those kept: with six lights and shadowLight 5 the count is 4, and the
    // variant without shadows is used.
    Program& ProgramFor(const Shader& sh, const FrameLighting& l) {
        const int lights = LightCount(l);
        const bool shadows = l.shadowLight >= 0 && l.shadowLight < lights;
        // A first lookup inserts a null pointer, and the reference to it lets the result be stored
        // without a second search.
        Program*& slot = shaderPrograms[{&sh, lights, shadows}];
        if (!slot) {
            std::vector<std::string> defines = sh.defines();
            defines.push_back("LIGHT_COUNT " + std::to_string(lights));
            if (shadows) defines.push_back("MAIN_LIGHT_SHADOWS");
            slot = &ProgramFor(sh.program(), defines);
        }
        return *slot;
    }

    // Returns the mesh's GPU copy, uploading it first when it is new or its version has moved on.
    // An upload rewrites all vertices and indices, and an edit shows only once the mesh's version
    // has changed.
    GlMesh& Upload(const Mesh& m) {
        GlMesh& g = meshes[&m];
        if (g.vao && g.version == m.version()) return g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
        }
        g.version = m.version();
        size_t n = m.vertices.size();
        std::vector<float> data(n * 14);
        for (size_t i = 0; i < n; ++i) {
            float* d = &data[i * 14];
            Vector3 p = m.vertices[i];
            // Attributes the mesh lacks are filled in so that each vertex has its full 14 floats:
            // an upward normal, a zero uv, the first uv for the second, and the default colour.
            Vector3 nn = i < m.normals.size() ? m.normals[i] : Vector3(0, 1, 0);
            Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2(0);
            Vector2 uv2 = i < m.uv2.size() ? m.uv2[i] : uv;
            Color c = i < m.colors.size() ? m.colors[i] : Color{};
            float v[14] = {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, uv2.x, uv2.y, c.r, c.g, c.b, c.a};
            std::copy(v, v + 14, d);
        }
        std::vector<uint32_t> idx;
        g.ranges.clear();
        for (int s = 0; s < m.subMeshCount(); ++s) {
            auto& t = m.GetTriangles(s);
            // Two sub-meshes of 6 and 3 indices give the ranges {0, 6} and {6, 3}; the second is
            // then drawn from byte 24 of the index buffer.
            g.ranges.push_back({idx.size(), t.size()});
            idx.insert(idx.end(), t.begin(), t.end());
        }
        GLenum usage = m.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        // The index buffer binding and the attribute layout are recorded in the bound vertex
        // array, so it is bound first, and a later draw needs to bind nothing else of the mesh.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), usage);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(), usage);
        // Position, normal, uv, second uv and colour, at locations 0 to 4. The sizes add up to the
        // stride of 14 floats and give the offsets 0, 3, 6, 8 and 10, so they have to change
        // together with the packing loop above.
        const int sizes[5] = {3, 3, 2, 2, 4};
        size_t offset = 0;
        for (int a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, 14 * sizeof(float),
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += sizes[a];
        }
        // Unbinding keeps a later index buffer binding from landing in this mesh's vertex array.
        glBindVertexArray(0);
        return g;
    }

    // Gives the target behind a render texture, built on first use and again when its version
    // changes, which loses what was drawn in it. The reference stays valid while more targets are
    // added, since an unordered_map does not move its elements.
    GlTarget& TargetFor(const RenderTexture& rt) {
        GlTarget& t = targets[&rt];
        if (!t.fbo || t.version != rt.version()) {
            MakeTarget(t, rt.width(), rt.height(), rt.depth() > 0);
            t.version = rt.version();
        }
        return t;
    }

    // Gives the id to bind for a texture, uploading it when it is new or changed. Null, and kinds
    // other than RenderTexture and Texture2D, come out as the white texel. An upload binds to the
    // active unit, so callers select their unit before they call this.
    GLuint TextureId(const Texture* tex) {
        if (!tex) return white;
        if (auto* rt = dynamic_cast<const RenderTexture*>(tex)) return TargetFor(*rt).color;
        auto* t2 = dynamic_cast<const Texture2D*>(tex);
        if (!t2) return white;
        GlTexture& g = textures[tex];
        if (g.id && g.version == tex->version()) return g.id;
        if (!g.id) glGenTextures(1, &g.id);
        g.version = tex->version();
        glBindTexture(GL_TEXTURE_2D, g.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2->pixels().data());
        bool mips = t2->mipChain() || tex->filterMode == FilterMode::Trilinear;
        // The smaller levels are made from the base level, so this has to follow its upload.
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        GLint mag = tex->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint min = mips ? GL_LINEAR_MIPMAP_LINEAR : mag;
        GLint wrap = tex->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        // Filter and wrap modes are applied only along with an upload, so a change of them shows
        // once the texture's version changes.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        return g.id;
    }

    // Gives the picture the cameras share, at the screen's size times the render scale: 1280x720
    // at 0.75 makes 960x540. Fractions are cut off and each side is at least 1, so a screen of
    // size zero still gets a valid target. A change of size rebuilds it and drops the old picture.
    GlTarget& ScreenTarget() {
        float scale = GraphicsSettings::currentRenderPipeline()->renderScale();
        int w = std::max(1, static_cast<int>(Screen::width() * scale));
        int h = std::max(1, static_cast<int>(Screen::height() * scale));
        if (!screen.fbo || screen.width != w || screen.height != h) MakeTarget(screen, w, h, true);
        return screen;
    }

    // The screen at its own size, scaled up from the cameras' picture once per change of it.
    GlTarget& ShownTarget() {
        GlTarget& drawn = ScreenTarget();
        const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
        // With equal sizes there is nothing to scale, and overlays draw straight onto the cameras'
        // picture.
        if (drawn.width == w && drawn.height == h) return drawn;
        if (!shown.fbo || shown.width != w || shown.height != h) {
            // It needs no depth, since overlay items are drawn with the depth test off.
            MakeTarget(shown, w, h, false);
            shownStale = true;
        }
        // A camera that draws to the screen after an overlay makes the picture stale again, and
        // the next scaling replaces the overlay too, so overlays have to come last.
        if (shownStale) {
            Program& p = ProgramFor("scale", {});
            glBindFramebuffer(GL_FRAMEBUFFER, shown.fbo);
            glViewport(0, 0, w, h);
            glUseProgram(p.id);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, drawn.color);
            glUniform1i(p.Loc("uSource"), 0);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            glDisable(GL_SCISSOR_TEST);
            profiler.Section(passes::kScale, "scale");
            profiler.CountDraw();
            glBindVertexArray(emptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            profiler.EndSection();
            glBindVertexArray(0);
            glEnable(GL_DEPTH_TEST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            shownStale = false;
        }
        return shown;
    }

    // Material values into the program's uniforms; textures take units from `unit` on.
    void SetMaterial(Program& p, const Material& m, int unit) {
        const auto& props = m.shader()->properties();
        const auto& locs = p.PropertyLocs(*m.shader());
        for (size_t i = 0; i < props.size(); ++i) {
            const ShaderProperty& prop = props[i];
            GLint loc = locs[i];
            // A property the program does not use is skipped before it can take up a texture unit.
            if (loc < 0) continue;
            // The glow counts only while the material has its keyword on.
            if (prop.name == "_EmissionColor" && !m.IsKeywordEnabled("_EMISSION")) {
                glUniform4f(loc, 0, 0, 0, 0);
                continue;
            }
            switch (prop.type) {
                case ShaderPropertyType::Float:
                    glUniform1f(loc, m.GetFloat(prop.name));
                    break;
                case ShaderPropertyType::Color: {
                    Color c = m.GetColor(prop.name);
                    glUniform4f(loc, c.r, c.g, c.b, c.a);
                    break;
                }
                case ShaderPropertyType::Vector: {
                    Vector4 v = m.GetVector(prop.name);
                    glUniform4f(loc, v.x, v.y, v.z, v.w);
                    break;
                }
                case ShaderPropertyType::Texture:
                    // The unit is selected before TextureId runs, because an upload in there binds
                    // to the active one. Units count up with each texture used and have to stay
                    // below kShadowUnit, or the shadow map would lose its binding.
                    glActiveTexture(GL_TEXTURE0 + unit);
                    glBindTexture(GL_TEXTURE_2D, TextureId(m.GetTexture(prop.name)));
                    glUniform1i(loc, unit++);
                    break;
            }
        }
    }

    // Sends the values that are the same for all items of one DrawItems call. Uniforms belong to a
    // program, so this is repeated at each change of program, and the program has to be in use
    // already.
    void SetFrame(Program& p, const CameraView& view, const FrameLighting& l) {
        glUniformMatrix4fv(p.Loc("uView"), 1, GL_FALSE, &view.view[0][0]);
        glUniformMatrix4fv(p.Loc("uProj"), 1, GL_FALSE, &view.projection[0][0]);
        glUniform3f(p.Loc("uCameraPos"), view.position.x, view.position.y, view.position.z);
        const int n = LightCount(l);
        for (int i = 0; i < n; ++i) {
            const LightData& d = l.lights[i];
            std::string k("[");
            k += std::to_string(i);
            k += ']';
            // The fourth component of the position tells the kinds apart: 0 for a directional
            // light, 1 for other types. The colour is sent multiplied by the intensity, so 0.5 at
            // intensity 2 goes out as 1, with the light's range in its fourth component.
            float point = d.type == LightType::Directional ? 0.0f : 1.0f;
            glUniform4f(p.Loc("uLightPos" + k), d.position.x, d.position.y, d.position.z, point);
            glUniform4f(p.Loc("uLightDir" + k), d.direction.x, d.direction.y, d.direction.z, 0);
            glUniform4f(p.Loc("uLightColor" + k), d.color.r * d.intensity, d.color.g * d.intensity,
                        d.color.b * d.intensity, d.range);
        }
        glUniform1i(p.Loc("uFog"), l.fog ? 1 : 0);
        glUniform4f(p.Loc("uFogColor"), l.fogColor.r, l.fogColor.g, l.fogColor.b, 1);
        glUniform2f(p.Loc("uFogRange"), l.fogStart, l.fogEnd);
        glUniform1f(p.Loc("uTime"), Time::time());
        glUniform1i(p.Loc("uShadowLight"), l.shadowLight);
        glUniform1f(p.Loc("uShadowStrength"), l.shadowStrength);
        glUniformMatrix4fv(p.Loc("uShadowVP"), 1, GL_FALSE, &shadowVP[0][0]);
        glUniform1i(p.Loc("uShadowMap"), kShadowUnit);
    }

    // Makes the shadow depth texture and a framebuffer around it. It runs once, from Create, and
    // leaves the texture bound to its own unit, where SetFrame points the programs.
    void MakeShadowMap() {
        glGenTextures(1, &shadowDepth);
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadowDepth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                     GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a lookup returns the outcome of the depth test instead of the depth,
        // and linear filtering blends neighbouring outcomes into a softer edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth, 0);
        // There is no colour attachment, and a draw or read buffer that named one would make the
        // framebuffer incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Later binds go to the active unit, so leaving the shadow unit selected would let the
        // next one replace the map.
        glActiveTexture(GL_TEXTURE0);
    }

    // Draws the casters' depth as the main light sees the ground around the camera.
    void ShadowPass(const CameraView& view, const FrameLighting& l) {
        const LightData& sun = l.lights[l.shadowLight];
        // A distance of 50 puts the middle of the covered box 20 ahead of the camera and makes the
        // box 60 wide, so with a level view and the light overhead it runs from 10 behind the
        // camera to 50 ahead. The light's eye sits 100 back from the middle and the depth range
        // ends at 200, which leaves room for casters on both sides.
        float reach = std::max(l.shadowDistance, 1.0f);
        // A direction of no length cannot be normalized, so it is taken as straight down.
        Vector3 dir = glm::length(sun.direction) > 1e-6f ? glm::normalize(sun.direction) : Vector3(0, -1, 0);
        Vector3 centre = view.position + view.forward * (reach * 0.4f);
        // lookAt needs an up vector that is not parallel to the line of sight, so a nearly
        // vertical light uses the z axis.
        Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        Matrix4x4 lightView = glm::lookAt(centre - dir * reach * 2.0f, centre, up);
        float r = reach * 0.6f;
        shadowVP = glm::ortho(-r, r, -r, r, 0.1f, reach * 4.0f) * lightView;
        Program& p = ProgramFor("depth", {});
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glEnable(GL_DEPTH_TEST);
        // glClear leaves the depth alone while depth writes are off, so the mask comes first.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        glUseProgram(p.id);
        glUniformMatrix4fv(p.Loc("uLightVP"), 1, GL_FALSE, &shadowVP[0][0]);
        profiler.Section(passes::kShadow, "depth");
        for (const DrawItem& it : l.shadowCasters) {
            // Only opaque materials go into the map; blended ones cast no shadow.
            if (it.material->shader()->blend() != BlendMode::Opaque) continue;
            GlMesh& g = Upload(*it.mesh);
            // An item that names a sub-mesh the mesh does not have, or one without triangles, is
            // passed over.
            if (it.subMesh >= static_cast<int>(g.ranges.size()) || g.ranges[it.subMesh].second == 0) continue;
            profiler.CountDraw();
            glUniformMatrix4fv(p.Loc("uModel"), 1, GL_FALSE, &it.model[0][0]);
            glBindVertexArray(g.vao);
            auto [offset, count] = g.ranges[it.subMesh];
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(offset * sizeof(uint32_t)));
        }
        profiler.EndSection();
        glBindVertexArray(0);
    }

    // Sets blending and depth writes for one item. Blended surfaces are tested against the depth
    // but do not write it, so one of them cannot cut away another drawn after it. Additive ones
    // add their colour weighted by alpha and keep the picture behind them in full.
    void SetBlend(BlendMode b, bool skidmarks) {
        if (b == BlendMode::Opaque) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        } else {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            glBlendFunc(GL_SRC_ALPHA, b == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        }
        // Marks lie on the road surface; pull them forward so they never fight with it.
        if (skidmarks) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1, -4);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }

    // A material's "_Cull" chooses the faces left out: 0 none (the default), 1 front, 2 back. A mirrored
    // (negative-scale) transform turns its triangles' winding round, so the front faces are the other way.
    void SetCulling(const Material& material, const Matrix4x4& model) {
        const int cull = static_cast<int>(material.GetFloat("_Cull"));
        if (cull != 1 && cull != 2) {
            glDisable(GL_CULL_FACE);
            return;
        }
        glEnable(GL_CULL_FACE);
        glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
        // A scale of (-1, 1, 1) has a negative determinant and takes the mirrored winding; two
        // negative axes cancel out and keep the usual one.
        glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? kMirroredFront : kFront);
    }

    void DrawSky(const CameraView& view) {
        Program& p = ProgramFor("sky", {});
        glUseProgram(p.id);
        // The inverse turns a position on the screen back into one in the world.
        Matrix4x4 inv = glm::inverse(view.projection * view.view);
        glUniformMatrix4fv(p.Loc("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
        SetMaterial(p, *view.sky, 0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // The sky leaves the depth as it is, so the blended items after it are tested against the
        // opaque surfaces alone.
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        profiler.Section(passes::kSky, view.sky->shader()->name());
        profiler.CountDraw();
        glBindVertexArray(emptyVao);
        // Three vertices without a buffer behind them: the vertex program has to work out their
        // positions by itself.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        profiler.EndSection();
        glDepthMask(GL_TRUE);
    }

    // Names the pass an item is counted under. The order of the tests matters: anything in an
    // overlay camera counts as overlay, and particles count as particles whatever their blend
    // mode.
    static const char* PassOf(const CameraView& view, const Shader& sh) {
        if (view.overlay) return passes::kOverlay;
        if (sh.program() == "particles") return passes::kParticles;
        return sh.blend() == BlendMode::Opaque ? passes::kOpaque : passes::kTransparent;
    }

    // The opaque surfaces' depth alone, so the surface pass after it shades each pixel once (the software
    // renderer tests depth before it runs a fragment program).
    void DepthPrepass(const CameraView& view, std::span<const DrawItem> items) {
        Program& p = ProgramFor("prepass", {});
        glUseProgram(p.id);
        glUniformMatrix4fv(p.Loc("uView"), 1, GL_FALSE, &view.view[0][0]);
        glUniformMatrix4fv(p.Loc("uProj"), 1, GL_FALSE, &view.projection[0][0]);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // Clears and draws both obey the colour mask, so it has to be back on before this method
        // returns.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        profiler.Section(passes::kDepth, "prepass");
        for (const DrawItem& it : items) {
            GlMesh& g = Upload(*it.mesh);
            if (it.subMesh >= static_cast<int>(g.ranges.size()) || g.ranges[it.subMesh].second == 0) continue;
            profiler.CountDraw();
            glUniformMatrix4fv(p.Loc("uModel"), 1, GL_FALSE, &it.model[0][0]);
            // Culling has to match the surface pass: depth from a face that pass leaves out would
            // hide what lies behind it.
            SetCulling(*it.material, it.model);
            glBindVertexArray(g.vao);
            auto [offset, count] = g.ranges[it.subMesh];
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(offset * sizeof(uint32_t)));
        }
        profiler.EndSection();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_CULL_FACE);
        glFrontFace(kFront);
        glBindVertexArray(0);
    }

    // Draws the items in the order given, so blended ones overlap correctly only if the list is
    // already sorted for it. Blending, culling, uniforms and textures are set afresh for each
    // item; only the values from SetFrame are kept while the program stays the same.
    void DrawItems(const CameraView& view, const FrameLighting& lighting, std::span<const DrawItem> items) {
        if (view.overlay)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        // Equal depth has to pass, because the prepass has already written the depth of these same
        // surfaces and GL_LESS would reject them.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);
        Program* current = nullptr;
        for (const DrawItem& it : items) {
            const Shader* sh = it.material->shader();
            Program& p = ProgramFor(*sh, lighting);
            if (!p.id) continue;
            glUseProgram(p.id);
            if (current != &p) {
                SetFrame(p, view, lighting);
                current = &p;
            }
            SetBlend(sh->blend(), sh->program() == "skidmarks");
            // This follows SetBlend, which turns depth writes on for opaque items.
            if (view.overlay) glDepthMask(GL_FALSE);
            glUniformMatrix4fv(p.Loc("uModel"), 1, GL_FALSE, &it.model[0][0]);
            SetCulling(*it.material, it.model);
            // The inverse transpose keeps normals at right angles to a surface under uneven scale:
            // a model scale of (2, 1, 1) scales the normal by (0.5, 1, 1).
            glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
            glUniformMatrix3fv(p.Loc("uNormalMat"), 1, GL_FALSE, &normal[0][0]);
            glUniform4f(p.Loc("uLightmapST"), it.lightmapScaleOffset.x, it.lightmapScaleOffset.y,
                        it.lightmapScaleOffset.z, it.lightmapScaleOffset.w);
            glUniform1i(p.Loc("uHasLightmap"), it.lightmap ? 1 : 0);
            glUniform1i(p.Loc("uReceiveShadows"), it.receiveShadows ? 1 : 0);
            glUniform4f(p.Loc("uAmbient"), it.ambient.r, it.ambient.g, it.ambient.b, 1);
            glActiveTexture(GL_TEXTURE0);
            // Unit 0 belongs to the lightmap, or to the white texel when there is none, so the
            // material's textures start at unit 1.
            glBindTexture(GL_TEXTURE_2D, TextureId(it.lightmap));
            glUniform1i(p.Loc("uLightmap"), 0);
            SetMaterial(p, *it.material, 1);
            GlMesh& g = Upload(*it.mesh);
            if (it.subMesh >= static_cast<int>(g.ranges.size())) continue;
            auto [offset, count] = g.ranges[it.subMesh];
            if (count == 0) continue;
            // It comes after the checks above, so an item that draws nothing opens no section. A
            // new section starts only when the pass or shader name differs from that of the draw
            // before.
            profiler.Section(PassOf(view, *sh), sh->name());
            profiler.CountDraw();
            glBindVertexArray(g.vao);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(offset * sizeof(uint32_t)));
        }
        profiler.EndSection();
        glBindVertexArray(0);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_CULL_FACE);
        glFrontFace(kFront);
    }

    // Reads the camera's finished picture from `source` and writes it through the active effects
    // into `fbo`. The two have to be different targets, since a texture cannot be read reliably
    // while it is drawn into. The view must have a profile, which DrawCamera checks.
    void PostPass(const CameraView& view, const GlTarget& source, GLuint fbo, int x, int y, int w, int h) {
        const VolumeProfile& profile = *view.postProcessing;
        // Treats an effect that is missing and one that is inactive alike: both become null and
        // get neutral values below.
        auto on = [](const auto* c) { return c && c->IsActive() ? c : nullptr; };
        const ColorAdjustments* ca = on(profile.TryGet<ColorAdjustments>());
        const Vignette* vignette = on(profile.TryGet<Vignette>());
        const Bloom* bloom = on(profile.TryGet<Bloom>());
        const LensDistortion* lens = on(profile.TryGet<LensDistortion>());
        const float lensIntensity = lens ? std::clamp(lens->intensity, -1.0f, 1.0f) : 0.0f;
        const RadialBlur* blur = on(profile.TryGet<RadialBlur>());
        const float blurAmount = blur ? blur->Applied() : 0.0f;
        const DepthOfField* dof = on(profile.TryGet<DepthOfField>());
        const SunShafts* shafts = on(profile.TryGet<SunShafts>());
        // These four effects are compiled in only when they have something to do, which makes up
        // to 16 variants of the program. The rest are plain uniforms.
        std::vector<std::string> effects;
        if (lensIntensity != 0) effects.push_back("LENS");
        // Depth of field reads the depth as a texture, so it is left out for a source without one.
        if (dof && source.depthTexture) effects.push_back("DOF");
        if (blurAmount > 0) effects.push_back("RADIAL_BLUR");
        if (shafts && shafts->intensity > 0) effects.push_back("SHAFTS");
        Program& p = ProgramFor("post", effects);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(x, y, w, h);
        glUseProgram(p.id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source.color);
        glUniform1i(p.Loc("uSource"), 0);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, source.depthTexture);
        glUniform1i(p.Loc("uDepth"), 1);
        glActiveTexture(GL_TEXTURE0);
        // Exposure counts in stops: 1 doubles the light and -1 halves it. Contrast and saturation
        // are percentages around 1, so a saturation of -100 is sent as 0.
        glUniform1f(p.Loc("uExposure"), ca ? std::exp2(ca->postExposure) : 1.0f);
        glUniform1f(p.Loc("uContrast"), ca ? 1 + ca->contrast / 100 : 1.0f);
        glUniform1f(p.Loc("uSaturation"), ca ? 1 + ca->saturation / 100 : 1.0f);
        Color f = ca ? ca->colorFilter : Color{};
        glUniform4f(p.Loc("uFilter"), f.r, f.g, f.b, 1);
        glUniform1f(p.Loc("uVignette"), vignette ? vignette->intensity : 0.0f);
        Color vc = vignette ? vignette->color : Color{0, 0, 0, 1};
        glUniform4f(p.Loc("uVignetteColor"), vc.r, vc.g, vc.b, 1);
        glUniform1f(p.Loc("uBloom"), bloom ? bloom->intensity : 0.0f);
        glUniform1f(p.Loc("uBloomThreshold"), bloom ? bloom->threshold : 1.0f);
        glUniform1f(p.Loc("uLens"), lensIntensity);
        glUniform1f(p.Loc("uRadialBlur"), blurAmount);
        glUniform2f(p.Loc("uDofRange"), dof ? dof->gaussianStart : 0.0f, dof ? dof->gaussianEnd : 1.0f);
        const float a = view.projection[2][2], b = view.projection[3][2];
        // Recovers the near and far distances from an OpenGL perspective matrix. With near 1 and
        // far 3, a is -2 and b is -3, so b / (a - 1) gives 1 and b / (a + 1) gives 3.
        glUniform2f(p.Loc("uNearFar"), b / (a - 1), b / (a + 1));
        glUniform1f(p.Loc("uShafts"), shafts ? shafts->intensity : 0.0f);
        Vector2 sc = shafts ? shafts->center : Vector2{0.5f, 0.5f};
        glUniform2f(p.Loc("uShaftsCenter"), sc.x, sc.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        profiler.Section(passes::kPost, "post");
        profiler.CountDraw();
        // The sampler overrides the linear filter set on the texture itself. It is taken off after
        // the draw, or it would override the textures of later draws on unit 0 as well.
        glBindSampler(0, nearest);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindSampler(0, 0);
        profiler.EndSection();
        glEnable(GL_DEPTH_TEST);
    }
};

// Starts SDL's video system, a window and a 3.3 core context, then makes the shared GL objects. It
// logs the reason and returns null when the start fails or the driver's version is too low. The
// context is current on the calling thread, so the backend has to be used from there.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(const RenderOptions& o) {
    auto impl = std::make_unique<Impl>();
    // Off screen needs no display: SDL's off-screen driver gives a GL context on the software renderer.
    if (!o.window && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    DRIVER_ALLOCATIONS_BEGIN;
    bool videoOk = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (videoOk) {
        // The attributes apply to windows and contexts created after them, so they come before
        // both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        Uint32 flags =
            SDL_WINDOW_OPENGL | (o.window ? SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
        // Off screen a hidden window is still created, because SDL makes a context only for a
        // window.
        impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(1, o.width), std::max(1, o.height), flags);
        if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
        KEEP_DRIVER_LOADED;
    }
    DRIVER_ALLOCATIONS_END;
    if (!videoOk || !impl->window || !impl->context) {
        // SDL's error text is read first, as the clean-up calls below could replace it.
        Log::Error(std::string("OpenGL renderer could not start: ") + SDL_GetError());
        // Impl's destructor does nothing without a context, so the window and the video system are
        // released here.
        if (impl->window) SDL_DestroyWindow(impl->window);
        impl->window = nullptr;
        if (videoOk) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // epoxy gives the version as ten times the major number plus the minor one, so 33 is 3.3.
    if (epoxy_gl_version() < 33) {
        Log::Error("OpenGL renderer needs OpenGL 3.3, the driver offers " +
                   std::to_string(epoxy_gl_version()));
        return nullptr;
    }
    impl->visible = o.window;
    // Only a shown window swaps buffers at the end of the frame, so vsync is set for that case
    // alone.
    if (o.window) SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    Screen::SetSize(o.width, o.height);
    glGenVertexArrays(1, &impl->emptyVao);
    glGenSamplers(1, &impl->nearest);
    glSamplerParameteri(impl->nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(impl->nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(impl->nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(impl->nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenTextures(1, &impl->white);
    glBindTexture(GL_TEXTURE_2D, impl->white);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    impl->MakeShadowMap();
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::make_unique<GlRenderBackend>(std::move(impl));
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Impl has to be a complete type where its unique_ptr is destroyed, so the destructor is defined
// here, after it.
GlRenderBackend::~GlRenderBackend() = default;

// Brings the shared picture to the current screen size and render scale. It clears nothing: that
// is left to each camera's clear flags.
void GlRenderBackend::BeginFrame() {
    impl_->ScreenTarget();
}

// Draws one camera into its render texture, the scaled screen for an overlay, or the shared screen
// picture. The items have to be sorted by render queue, as a single search for the first blended
// one splits them around the sky.
void GlRenderBackend::DrawCamera(const CameraView& view, const FrameLighting& lighting,
                                 const std::vector<DrawItem>& items) {
    Impl& m = *impl_;
    // The shadow map keeps the last picture drawn into it. An overlay or a frame without casters
    // therefore gets a copy of the lighting with shadows off, so that it does not read an old map.
    FrameLighting shadowless;
    const FrameLighting* light = &lighting;
    if (!view.overlay && lighting.shadowLight >= 0 && !lighting.shadowCasters.empty())
        m.ShadowPass(view, lighting);
    else if (lighting.shadowLight >= 0) {
        shadowless = lighting;
        shadowless.shadowLight = -1;
        light = &shadowless;
    }
    // An overlay does not count as a change, because it draws onto the scaled picture itself.
    if (!view.target && !view.overlay) m.shownStale = true;
    GlTarget& target = view.target ? m.TargetFor(*view.target) : view.overlay ? m.ShownTarget() : m.ScreenTarget();
    // The viewport is measured in the view's own target size. With a targetWidth of 1280 and a
    // picture 960 wide, sx is 0.75 and a viewport x of 640 becomes 480.
    float sx = static_cast<float>(target.width) / view.targetWidth,
          sy = static_cast<float>(target.height) / view.targetHeight;
    int x = static_cast<int>(view.viewport.x * sx), y = static_cast<int>(view.viewport.y * sy);
    int w = std::max(1, static_cast<int>(view.viewport.width * sx)),
        h = std::max(1, static_cast<int>(view.viewport.height * sy));
    // With a post pass the camera draws into a scratch target first, then the pass writes the real one.
    GLuint fbo = target.fbo;
    if (view.postProcessing) {
        if (m.scratch.width != target.width || m.scratch.height != target.height)
            MakeTarget(m.scratch, target.width, target.height, true, true);
        // What the camera draws over starts as the target's picture, unless its clear covers it all.
        const bool clearsAll = (view.clearFlags == CameraClearFlags::SolidColor ||
                                view.clearFlags == CameraClearFlags::Skybox) &&
                               x == 0 && y == 0 && w == target.width && h == target.height;
        // Without this copy, a camera that clears only the depth would draw over what the scratch
        // target held before, and the post pass would write that in place of the earlier cameras'
        // picture.
        if (!clearsAll) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.scratch.fbo);
            m.profiler.Section(passes::kPost, "copy");
            glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            m.profiler.EndSection();
        }
        fbo = m.scratch.fbo;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this keeps the clear inside the
    // camera's part of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    GLbitfield clear = 0;
    if (view.clearFlags == CameraClearFlags::SolidColor || view.clearFlags == CameraClearFlags::Skybox) {
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearFlags != CameraClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    // Opaque surfaces, then the sky where none covers it, then what blends over both.
    auto blended = std::find_if(items.begin(), items.end(),
                                [](const DrawItem& i) { return i.material->renderQueue() > kOpaqueQueueEnd; });
    // A queue of 2500 still goes before the sky and 2501 after it. Overlay items are drawn in list
    // order without a depth test, so a depth pass would gain them nothing.
    if (!view.overlay) m.DepthPrepass(view, {items.begin(), blended});
    m.DrawItems(view, *light, {items.begin(), blended});
    if (view.clearFlags == CameraClearFlags::Skybox && view.sky) m.DrawSky(view);
    m.DrawItems(view, *light, {blended, items.end()});
    if (view.postProcessing) m.PostPass(view, m.scratch, target.fbo, x, y, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns the RGBA bytes of a rectangle in a render texture, or in the screen at its own size when
// `target` is null. Rows come bottom first, as OpenGL reads them, and the call waits for the
// drawing before it to finish.
std::vector<uint8_t> GlRenderBackend::Read(RenderTexture* target, int x, int y, int w, int h) {
    Impl& m = *impl_;
    GlTarget& t = target ? m.TargetFor(*target) : m.ShownTarget();
    // A rectangle that runs past the right or upper edge is cut: 200 wide from x 1200 in a picture
    // of 1280 gives 80, so the result can hold fewer bytes than asked for. Nothing left gives an
    // empty vector.
    w = std::min(w, t.width - x);
    h = std::min(h, t.height - y);
    if (w <= 0 || h <= 0) return {};
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return out;
}

// Brings the finished picture to the window, or only to the screen's size when the window is
// hidden. The profiler is read after the last scaling or copy, so that this work is part of the
// same frame's breakdown.
void GlRenderBackend::EndFrame() {
    Impl& m = *impl_;
    if (!m.visible) {
        // Off screen the frame ends scaled to the screen's size as a window's would.
        m.ShownTarget();
        if (m.profiler.enabled()) m.stats = m.profiler.EndFrame();
        glFlush();
        return;
    }
    int ww = 0, wh = 0;
    // On high-density displays the drawable has more pixels than the window's size says, so its
    // size is asked for here.
    SDL_GL_GetDrawableSize(m.window, &ww, &wh);
    GlTarget& s = m.ShownTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    m.profiler.Section(passes::kScale, "window");
    // Equal sizes are copied texel for texel; otherwise the linear filter smooths the stretch.
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT,
                      s.width == ww && s.height == wh ? GL_NEAREST : GL_LINEAR);
    m.profiler.EndSection();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (m.profiler.enabled()) m.stats = m.profiler.EndFrame();
    SDL_GL_SwapWindow(m.window);
}

// Ends the profiler's current frame and drops its result, so that sections from before the switch
// do not turn up in a later breakdown.
void GlRenderBackend::SetProfiling(bool on) {
    impl_->profiler.EndFrame();
    impl_->profiler.SetEnabled(on);
}

// Moves the breakdown out, so a second call before the next profiled frame has ended gives one
// without sections.
FrameStats GlRenderBackend::TakeFrameStats() {
    return std::move(impl_->stats);
}

// Handles all waiting events even after a request to quit, and returns false if there was one. A
// new window size is stored before the listeners get the event, so they already find it in Screen.
bool GlRenderBackend::PollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Screen::SetSize(e.window.data1, e.window.data2);
        RenderSystem::windowEvent().Invoke(e);
    }
    return open;
}

// Drops the GPU copy of a mesh, and does nothing for one that was not uploaded. The context has to
// be current. A mesh that is drawn again afterwards is simply uploaded anew.
void GlRenderBackend::Forget(const Mesh* mesh) {
    auto it = impl_->meshes.find(mesh);
    if (it == impl_->meshes.end()) return;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ebo);
    impl_->meshes.erase(it);
}

// A texture is cached either as an uploaded image or as a render target. Only its address is
// needed to look in both, so the object itself is not touched.
void GlRenderBackend::Forget(const Texture* texture) {
    if (auto it = impl_->textures.find(texture); it != impl_->textures.end()) {
        glDeleteTextures(1, &it->second.id);
        impl_->textures.erase(it);
    }
    if (auto it = impl_->targets.find(texture); it != impl_->targets.end()) {
        DestroyTarget(it->second);
        impl_->targets.erase(it);
    }
}

}  // namespace engine
