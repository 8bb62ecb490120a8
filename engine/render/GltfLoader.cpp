/*
 * Turns the bytes of a glTF model, binary or JSON, into a GltfModel with textures, materials,
 * meshes and a tree of game objects. The parser runs first, with callbacks that refuse file access
 * and decode the embedded pictures; Builder then converts the parsed model in four steps, each
 * looking up the previous results by their glTF index. For that reason a picture or mesh that
 * fails still takes its place in the lists. X is mirrored throughout, in positions, normals,
 * translations and rotations, and triangles are turned round to match. Only a failed parse rejects
 * the model; smaller faults in the data cost just the part they touch.
 */
#include "engine/render/GltfLoader.h"

#include <stb_image.h>
#include <tiny_gltf.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

// Models come from content bundles: they may only use their own embedded buffers and images.
bool NoFile(const std::string&, void*) {
    // Every path is reported as absent.
    return false;
}
// The path goes back as it came, with no home directory or environment variable filled in.
std::string SamePath(const std::string& p, void*) {
    return p;
}
// The text put in err ends up in the warning that Load writes when the parse fails.
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err) *err = "external files are not allowed";
    return false;
}
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

// Whether `length` bytes from `offset` lie inside a buffer of `size` bytes, without the sum wrapping round.
bool Inside(size_t offset, size_t length, size_t size) {
    // The first test must come first, as it keeps size - offset from wrapping. Offset 8 with a
    // length of SIZE_MAX - 3 would add up to 4 and seem to fit; compared this way it is refused.
    return offset <= size && length <= size - offset;
}

// Embedded pictures are measured before they are decoded; one too large (or unreadable) is left empty
// rather than allocated, and the model loads without it. A picture held in a buffer view is only looked at
// once the view is known to lie inside its buffer: the reader hands over the view's bytes unchecked.
bool DecodeImage(tinygltf::Image* image, int, std::string*, std::string* warn, int, int,
                 const unsigned char* bytes, int size, void* userData) {
    // This is the model Load is still filling; it was handed over with SetImageLoader.
    const auto& model = *static_cast<const tinygltf::Model*>(userData);
    int w = 0, h = 0, n = 0;
    // A size of 0 by 0 marks a picture that was not decoded. Builder::Images looks for it and
    // keeps a placeholder.
    image->width = image->height = 0;
    image->image.clear();
    // A picture given inline has no buffer view, and its bytes are not in a model buffer, so there
    // is nothing to check here.
    if (image->bufferView >= 0) {
        const size_t v = static_cast<size_t>(image->bufferView);
        const tinygltf::BufferView* view = v < model.bufferViews.size() ? &model.bufferViews[v] : nullptr;
        // A missing view gets an index one past the last buffer, and a negative buffer number
        // becomes huge in the cast, so the single test below refuses both.
        const size_t b = view ? static_cast<size_t>(view->buffer) : model.buffers.size();
        if (b >= model.buffers.size() ||
            !Inside(view->byteOffset, view->byteLength, model.buffers[b].data.size()) ||
            view->byteLength > INT32_MAX) {
            if (warn) *warn += "image " + image->name + " lies outside its buffer; ";
            // Refusals also return true: false would make the parser give up the whole model over
            // one picture.
            return true;
        }
    }
    // The tests run from cheap to costly and stop at the first failure. stbi_info_from_memory
    // reads only the header, so the size limit applies before memory for the pixels is taken.
    if (size <= 0 || !ImageConversion::ChunksFit(bytes, static_cast<size_t>(size)) ||
        !stbi_info_from_memory(bytes, size, &w, &h, &n) || w <= 0 || h <= 0 || w > Texture2D::kMaxSize ||
        h > Texture2D::kMaxSize) {
        if (warn) *warn += "image " + image->name + " refused; ";
        return true;
    }
    // The last argument asks for four channels whatever the file holds. n still reports the file's
    // own count, which is why component is set to 4 below and not to n.
    unsigned char* px = stbi_load_from_memory(bytes, size, &w, &h, &n, 4);
    if (!px) {
        if (warn) *warn += "image " + image->name + " unreadable; ";
        return true;
    }
    image->width = w;
    image->height = h;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    // The cast makes the product a size_t from the start, so it is not formed in int.
    image->image.assign(px, px + static_cast<size_t>(w) * h * 4);
    stbi_image_free(px);
    return true;
}

// Where an accessor's elements of `elem` bytes lie: the first one's address and the step between them.
struct Elements {
    // Points into the model's buffer without owning it, so it may be used only while the
    // tinygltf::Model lives.
    const unsigned char* first = nullptr;
    size_t stride = 0;
};

// The accessor's elements when every one lies inside its view and the view inside its buffer (offsets from
// a file may be anything, so no sum is formed that could wrap round); none otherwise.
std::optional<Elements> Locate(const tinygltf::Model& m, const tinygltf::Accessor& a, size_t elem) {
    // A count of 0 is turned away here because the test below uses a.count - 1, which would wrap
    // round.
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size()) || a.count == 0) return {};
    const auto& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) return {};
    const auto& buf = m.buffers[view.buffer].data;
    if (!Inside(view.byteOffset, view.byteLength, buf.size()) || a.byteOffset > view.byteLength) return {};
    size_t room = view.byteLength - a.byteOffset;
    // A stride of 0 in the file means that the elements are packed one after another.
    size_t stride = view.byteStride ? view.byteStride : elem;
    // The last element starts at (count - 1) * stride and needs elem bytes from there. Dividing
    // avoids a product that could overflow. With 36 bytes of room and elements and stride of 12,
    // (36 - 12) / 12 is 2, so a count of 3 fits and 4 does not.
    if (elem > room || (a.count - 1) > (room - elem) / stride) return {};
    return Elements{buf.data() + view.byteOffset + a.byteOffset, stride};
}

// One accessor's elements as floats (normalised integers scaled to 0..1), or empty when out of bounds.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, int wantComponents) {
    // An attribute the primitive lacks arrives as -1 and comes back empty, just like one that
    // cannot be read.
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) return {};
    const auto& a = m.accessors[index];
    int comps = tinygltf::GetNumComponentsInType(a.type);
    int csize = tinygltf::GetComponentSizeInBytes(a.componentType);
    // More components than wanted are fine, the extra ones being stepped over; fewer are refused.
    // The limit on count also bounds the reserve below.
    if (comps <= 0 || csize <= 0 || comps < wantComponents || a.count > Mesh::kMaxVertices) return {};
    auto at = Locate(m, a, static_cast<size_t>(comps) * csize);
    if (!at) return {};
    std::vector<float> out;
    out.reserve(a.count * wantComponents);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = at->first + at->stride * i;
        for (int c = 0; c < wantComponents; ++c) {
            const unsigned char* q = p + static_cast<size_t>(c) * csize;
            float v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied rather than read through a cast pointer, since offsets and strides
                    // from the file need not be aligned.
                    std::memcpy(&v, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    v = *q / 255.0f;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, q, 2);
                    v = s / 65535.0f;
                    break;
                }
                // Other component types give up the whole accessor, so the caller treats the
                // attribute as missing.
                default:
                    return {};
            }
            out.push_back(v);
        }
    }
    return out;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& m, int index, size_t vertexCount) {
    std::vector<uint32_t> out;
    // Without an index list the vertices are used in order: 0, 1, 2 is the first triangle, 3, 4, 5
    // the second.
    if (index < 0) {
        for (uint32_t i = 0; i < vertexCount; ++i) out.push_back(i);
        return out;
    }
    // An empty result for a primitive that does name an index list means failure; Meshes tells the
    // two cases apart by prim.indices. The values themselves are not compared with vertexCount
    // here but in Meshes.
    if (index >= static_cast<int>(m.accessors.size())) return {};
    const auto& a = m.accessors[index];
    int csize = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (csize <= 0 || a.count > 3 * Mesh::kMaxVertices) return {};
    auto at = Locate(m, a, static_cast<size_t>(csize));
    if (!at) return {};
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = at->first + at->stride * i;
        uint32_t v = 0;
        if (csize == 1)
            v = *p;
        else if (csize == 2) {
            uint16_t s;
            std::memcpy(&s, p, 2);
            v = s;
        } else
            std::memcpy(&v, p, 4);
        out.push_back(v);
    }
    return out;
}

// Converts one parsed model. The steps must run as Images, Materials, Meshes, then Node for each
// root: materials look up textures, and nodes look up meshes and materials. Both references must
// outlive the builder.
struct Builder {
    const tinygltf::Model& src;
    GltfModel& out;
    // Indexed by glTF mesh number; the meshes are owned by out.meshes.
    std::vector<Mesh*> meshes;
    // Runs parallel to meshes: for each mesh, one glTF material index per primitive kept, in
    // submesh order.
    std::vector<std::vector<int>> meshMaterials;
    // Nodes already built, shared by all the roots of the scene.
    std::set<int> visited;

    // A glTF texture only points to an image, so two lookups are needed. The image number is also
    // the index into out.textures, as Images adds one entry per image. Null when either index is
    // out of range.
    Texture2D* TextureFor(int textureIndex) {
        if (textureIndex < 0 || textureIndex >= static_cast<int>(src.textures.size())) return nullptr;
        int img = src.textures[textureIndex].source;
        if (img < 0 || img >= static_cast<int>(out.textures.size())) return nullptr;
        return out.textures[img].get();
    }

    void Images() {
        for (const auto& im : src.images) {
            // Starts as a 1 by 1 texture, which is what remains if the picture was refused.
            auto t = std::make_unique<Texture2D>(1, 1, TextureFormat::RGBA32, true, im.name);
            // The exact byte count is required because the row copy below trusts width and height.
            bool ok = im.width > 0 && im.height > 0 && im.width <= Texture2D::kMaxSize &&
                      im.height <= Texture2D::kMaxSize && im.component == 4 && im.bits == 8 &&
                      im.image.size() == static_cast<size_t>(im.width) * im.height * 4;
            if (ok && t->Reinitialize(im.width, im.height)) {
                std::vector<uint8_t> px(im.image.size());
                size_t row = static_cast<size_t>(im.width) * 4;
                // Rows are copied in reverse order, the last one first: in a picture of height 4,
                // row 0 is filled from row 3. The V coordinates are flipped in Meshes to match.
                for (int y = 0; y < im.height; ++y)
                    std::copy_n(im.image.begin() + static_cast<ptrdiff_t>((im.height - 1 - y) * row), row,
                                px.begin() + static_cast<ptrdiff_t>(y * row));
                t->SetPixels32(std::move(px));
            }
            // Added even when the picture failed, or every later image number would point to the
            // wrong texture.
            out.textures.push_back(std::move(t));
        }
    }

    void Materials() {
        for (const auto& gm : src.materials) {
            // A material may name its shader in its extras; with no name, or one that is not
            // found, it gets the lit shader.
            Shader* shader = nullptr;
            if (gm.extras.Has("shader") && gm.extras.Get("shader").IsString())
                shader = Shader::Find(gm.extras.Get("shader").Get<std::string>());
            auto mat = std::make_unique<Material>(shader ? shader : Shader::Find(shaders::kLit), gm.name);
            const auto& pbr = gm.pbrMetallicRoughness;
            Color base{static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                       static_cast<float>(pbr.baseColorFactor[2]),
                       static_cast<float>(pbr.baseColorFactor[3])};
            // Each factor is stored under two names because the shaders differ: the lit program
            // reads u_Color, the car body uBody_Paint. The same goes for metallic, smoothness and
            // the base texture.
            mat->SetColor("_Color", base);
            mat->SetColor("Body_Paint", base);
            mat->SetFloat("_Metallic", static_cast<float>(pbr.metallicFactor));
            mat->SetFloat("Metallic", static_cast<float>(pbr.metallicFactor));
            // glTF stores roughness, the opposite of smoothness: 0.25 becomes 0.75.
            mat->SetFloat("_Smoothness", 1 - static_cast<float>(pbr.roughnessFactor));
            mat->SetFloat("Smoothness", 1 - static_cast<float>(pbr.roughnessFactor));
            if (gm.emissiveFactor.size() == 3)
                mat->SetColor("_EmissionColor", {static_cast<float>(gm.emissiveFactor[0]),
                                                 static_cast<float>(gm.emissiveFactor[1]),
                                                 static_cast<float>(gm.emissiveFactor[2]), 1});
            // The keyword is turned on only if some channel is above zero, so a black emission
            // does not count as emissive.
            if (gm.emissiveFactor.size() == 3 &&
                (gm.emissiveFactor[0] > 0 || gm.emissiveFactor[1] > 0 || gm.emissiveFactor[2] > 0))
                mat->EnableKeyword("_EMISSION");
            if (Texture2D* t = TextureFor(pbr.baseColorTexture.index)) {
                mat->SetTexture("_MainTex", t);
                mat->SetTexture("_BaseTexture", t);
            }
            out.materials.push_back(std::move(mat));
        }
    }

    void Meshes() {
        for (const auto& gm : src.meshes) {
            auto mesh = std::make_unique<Mesh>(gm.name);
            std::vector<int> mats;
            for (const auto& prim : gm.primitives) {
                // A skipped primitive adds neither a submesh nor an entry to mats, so the two stay
                // in step.
                if (prim.mode != TINYGLTF_MODE_TRIANGLES) continue;
                auto attr = [&](const char* name) {
                    auto it = prim.attributes.find(name);
                    return it == prim.attributes.end() ? -1 : it->second;
                };
                std::vector<float> pos = ReadFloats(src, attr("POSITION"), 3);
                size_t n = pos.size() / 3;
                // All primitives of a glTF mesh share one Mesh, so the limit applies to their
                // running total.
                if (n == 0 || mesh->vertices.size() + n > Mesh::kMaxVertices) {
                    Log::Warning("glTF mesh " + gm.name +
                                 ": a primitive's positions are missing, too many or outside their buffer, skipped");
                    continue;
                }
                std::vector<float> nor = ReadFloats(src, attr("NORMAL"), 3),
                                   uv0 = ReadFloats(src, attr("TEXCOORD_0"), 2),
                                   uv1 = ReadFloats(src, attr("TEXCOORD_1"), 2),
                                   col = ReadFloats(src, attr("COLOR_0"), 3);
                int colComps = 3;
                // Colours with alpha are read again with four components to keep it. The index is
                // checked here because it is used directly on src.accessors.
                if (int ci = attr("COLOR_0"); ci >= 0 && ci < static_cast<int>(src.accessors.size()) &&
                                              src.accessors[ci].type == TINYGLTF_TYPE_VEC4) {
                    col = ReadFloats(src, ci, 4);
                    colComps = 4;
                }
                std::vector<uint32_t> idx = ReadIndices(src, prim.indices, n);
                // The primitive's first vertex in the shared mesh. Its own indices count from 0
                // and are shifted by this, and a rollback cuts back to it.
                uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
                for (size_t i = 0; i < n; ++i) {
                    mesh->vertices.push_back({-pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]});
                    if (nor.size() == n * 3)
                        mesh->normals.push_back({-nor[i * 3], nor[i * 3 + 1], nor[i * 3 + 2]});
                    // uv gets an entry for every vertex, zero if the primitive has none, and so
                    // always matches vertices. The other optional lists grow only when the
                    // primitive has a full set, which is settled after the loop.
                    mesh->uv.push_back(uv0.size() == n * 2 ? Vector2(uv0[i * 2], 1 - uv0[i * 2 + 1])
                                                           : Vector2(0));
                    if (uv1.size() == n * 2) mesh->uv2.push_back({uv1[i * 2], 1 - uv1[i * 2 + 1]});
                    if (col.size() == n * colComps)
                        mesh->colors.push_back({col[i * colComps], col[i * colComps + 1],
                                                col[i * colComps + 2],
                                                colComps == 4 ? col[i * colComps + 3] : 1.0f});
                }
                // Mirroring X turns the winding around.
                std::vector<uint32_t> tris;
                // Indices that cannot be read (outside their buffer) spoil the primitive as wrong ones do.
                bool bad = idx.size() % 3 != 0 || (prim.indices >= 0 && idx.empty());
                // With base 10, the triangle 0, 1, 2 is stored as 10, 12, 11. A bad index ends the
                // loop, and tris is then thrown away.
                for (size_t i = 0; !bad && i + 2 < idx.size(); i += 3) {
                    if (idx[i] >= n || idx[i + 1] >= n || idx[i + 2] >= n) bad = true;
                    tris.insert(tris.end(), {base + idx[i], base + idx[i + 2], base + idx[i + 1]});
                }
                if (bad) {
                    Log::Warning("glTF mesh " + gm.name +
                                 ": a primitive's indices are out of range or outside their buffer, skipped");
                    // Takes back the vertices already added. Normals, uv2 and colors may be
                    // shorter than base if an earlier primitive lacked them; the minimum keeps
                    // resize from padding them to a length that would pass for complete.
                    mesh->vertices.resize(base);
                    mesh->normals.resize(std::min<size_t>(mesh->normals.size(), base));
                    mesh->uv.resize(base);
                    mesh->uv2.resize(std::min<size_t>(mesh->uv2.size(), base));
                    mesh->colors.resize(std::min<size_t>(mesh->colors.size(), base));
                    continue;
                }
                // The present submesh count serves as the index, giving each primitive kept its
                // own slot; its material index is pushed right after, in the same order.
                mesh->SetTriangles(std::move(tris), mesh->subMeshCount());
                mats.push_back(prim.material);
            }
            // Partial attribute sets are dropped rather than mismatched.
            size_t n = mesh->vertices.size();
            // If 100 vertices came with normals and 50 without, 100 differs from 150 and the
            // normals are worked out again for the whole mesh, including those the file supplied.
            if (mesh->normals.size() != n) mesh->RecalculateNormals();
            if (mesh->uv2.size() != n) mesh->uv2.clear();
            if (mesh->colors.size() != n) mesh->colors.clear();
            mesh->MarkChanged();
            // The plain pointer is taken before the move, which changes the owner but not the
            // mesh's address. A mesh left with no primitives is added too, so that node references
            // keep their numbering.
            meshes.push_back(mesh.get());
            meshMaterials.push_back(std::move(mats));
            out.meshes.push_back(std::move(mesh));
        }
    }

    void Node(int index, Transform* parent, int depth) {
        // A node is built once, under the first parent that reaches it, so a loop among the
        // children ends here. The depth test stands before the insert: a node refused for depth is
        // not marked and may still be reached by a shorter way.
        if (index < 0 || index >= static_cast<int>(src.nodes.size()) || depth > GltfLoader::kMaxDepth ||
            !visited.insert(index).second)
            return;
        const auto& n = src.nodes[index];
        GameObject* go = GameObject::Create(n.name.empty() ? "Node" : n.name, parent);
        Transform* t = go->transform();
        if (n.translation.size() == 3)
            t->SetLocalPosition({-static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                                 static_cast<float>(n.translation[2])});
        // glTF stores x, y, z, w, while this constructor is given w first. Mirroring X keeps the x
        // part and reverses y and z: a quarter turn about Y, (0, 0.707, 0, 0.707), is passed as
        // 0.707, 0, -0.707, 0. Scale needs no change.
        if (n.rotation.size() == 4)
            t->SetLocalRotation(
                Quaternion(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                           -static_cast<float>(n.rotation[1]), -static_cast<float>(n.rotation[2])));
        if (n.scale.size() == 3)
            t->SetLocalScale({static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]),
                              static_cast<float>(n.scale[2])});
        if (n.mesh >= 0 && n.mesh < static_cast<int>(meshes.size())) {
            go->AddComponent<MeshFilter>()->SetMesh(meshes[n.mesh]);
            std::vector<Material*> mats;
            // A missing material leaves a null in its slot, so the ones after it still match their
            // submeshes.
            for (int mi : meshMaterials[n.mesh])
                mats.push_back(mi >= 0 && mi < static_cast<int>(out.materials.size())
                                   ? out.materials[mi].get()
                                   : nullptr);
            go->AddComponent<MeshRenderer>()->SetSharedMaterials(mats);
        }
        for (int c : n.children) Node(c, t, depth + 1);
    }
};

}  // namespace

// The first material of that name wins; null if there is none.
Material* GltfModel::FindMaterial(std::string_view name) const {
    for (auto& m : materials)
        if (m->name() == name) return m.get();
    return nullptr;
}

Mesh* GltfModel::FindMesh(std::string_view name) const {
    for (auto& m : meshes)
        if (m->name() == name) return m.get();
    return nullptr;
}

// Returns nothing only when the parse fails. The game objects hold plain pointers to meshes and
// materials owned by the result, so the GltfModel has to be kept as long as they are in use.
std::optional<GltfModel> GltfLoader::Load(const std::vector<uint8_t>& data, const std::string& label) {
    tinygltf::TinyGLTF loader;
    // Both callbacks must be set before parsing, as pictures are decoded while the parser runs.
    loader.SetFsCallbacks({&NoFile, &SamePath, &NoRead, &NoWrite, nullptr});
    tinygltf::Model model;
    loader.SetImageLoader(&DecodeImage, &model);
    std::string err, warn;
    bool ok = false;
    // A binary file begins with these four bytes; anything else is tried as JSON. The length is
    // tested first so that a shorter input is not read past its end.
    if (data.size() >= 4 && std::memcmp(data.data(), "glTF", 4) == 0)
        ok = data.size() <= UINT32_MAX && loader.LoadBinaryFromMemory(&model, &err, &warn, data.data(),
                                                                      static_cast<unsigned>(data.size()));
    else
        ok = loader.LoadASCIIFromString(&model, &err, &warn, reinterpret_cast<const char*>(data.data()),
                                        static_cast<unsigned>(data.size()), "");
    if (!ok) {
        Log::Warning("Model " + label + " could not be read: " + err);
        return std::nullopt;
    }
    // DecodeImage adds its notes about refused pictures to warn, so they appear here although the
    // load succeeds.
    if (!warn.empty()) Log::Warning("Model " + label + ": " + warn);
    GltfModel out;
    out.root = GameObject::CreateDetached(label);
    Builder b{model, out, {}, {}, {}};
    b.Images();
    b.Materials();
    b.Meshes();
    // A missing or invalid default scene falls back to the first. With no scenes at all the root
    // stays without children, but the textures, materials and meshes are still returned.
    int scene = model.defaultScene >= 0 && model.defaultScene < static_cast<int>(model.scenes.size())
                    ? model.defaultScene
                    : 0;
    if (scene < static_cast<int>(model.scenes.size()))
        for (int n : model.scenes[scene].nodes) b.Node(n, out.root->transform(), 0);
    return out;
}

// The path doubles as the label, so it names the root object and appears in the warnings.
std::optional<GltfModel> GltfLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Model file not found: " + path);
        return std::nullopt;
    }
    // The extra brackets round the first iterator keep the line from being read as a function
    // declaration.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Load(data, path);
}

}  // namespace engine
