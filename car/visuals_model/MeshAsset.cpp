/*
 * Converts a mesh to JSON text and back, and hooks the reading half into the asset loaders. Write
 * flattens vectors to plain number lists and Read regroups them, checking list shapes and limits
 * as it goes. A failed check sets the error text and returns null, so a half-filled mesh is
 * dropped instead of reaching the caller.
 */
#include "car/visuals_model/MeshAsset.h"

#include "engine/bundles/AssetLoaders.h"
#include "engine/core/JsonFields.h"
#include "engine/render/Mesh.h"

namespace {

// Lays vectors out component by component, so (1, 2, 3), (4, 5, 6) becomes 1 to 6 in a row; Unflat
// with the same N reverses it.
template <class V, int N>
engine::Json Flat(const std::vector<V>& values) {
    engine::Json out = engine::Json::array();
    for (const V& v : values)
        for (int i = 0; i < N; ++i) out.push_back(v[i]);
    return out;
}

// An absent key counts as success and leaves the output untouched. On false the error is set and
// the output may be partly filled.
template <class V, int N>
bool Unflat(const engine::Json& j, const char* key, size_t maxCount, std::vector<V>& out,
            std::string& error) {
    if (!j.contains(key)) return true;
    const engine::Json& a = j[key];
    // Checked before the resize, so an oversized list allocates no vectors. With N = 3, seven
    // numbers fail on the remainder.
    if (!a.is_array() || a.size() % N != 0 || a.size() / N > maxCount) {
        error = std::string("\"") + key + "\" is not a list of " + std::to_string(N) +
                "-vectors within the limit";
        return false;
    }
    out.resize(a.size() / N);
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].is_number()) {
            error = std::string("\"") + key + "\" holds a value that is not a number";
            return false;
        }
        // With N = 3, value 7 lands in vector 2, component 1.
        out[i / N][static_cast<int>(i % N)] = a[i].get<float>();
    }
    return true;
}

// RegisterLoader returns nothing, so the comma expression supplies the bool that lets it run
// during static initialisation.
const bool registered = (MeshAsset::RegisterLoader(), true);

}  // namespace

std::string MeshAsset::Write(const engine::Mesh& mesh) {
    engine::Json j{{"vertices", Flat<engine::Vector3, 3>(mesh.vertices)},
                   {"normals", Flat<engine::Vector3, 3>(mesh.normals)},
                   {"uv", Flat<engine::Vector2, 2>(mesh.uv)},
                   {"subMeshes", engine::Json::array()}};
    for (int s = 0; s < mesh.subMeshCount(); ++s) j["subMeshes"].push_back(mesh.GetTriangles(s));
    return j.dump();
}

std::unique_ptr<engine::Mesh> MeshAsset::Read(std::string name, std::string_view bytes, std::string& error) {
    auto j = engine::ParseJson(bytes, "mesh");
    if (!j || !j->is_object()) {
        error = "mesh is not a JSON object";
        return nullptr;
    }
    auto mesh = std::make_unique<engine::Mesh>(std::move(name));
    const size_t maxV = engine::Mesh::kMaxVertices;
    // The chain stops at the first failing list, so its message is the one reported.
    if (!Unflat<engine::Vector3, 3>(*j, "vertices", maxV, mesh->vertices, error) ||
        !Unflat<engine::Vector3, 3>(*j, "normals", maxV, mesh->normals, error) ||
        !Unflat<engine::Vector2, 2>(*j, "uv", maxV, mesh->uv, error))
        return nullptr;
    const engine::Json subs = j->value("subMeshes", engine::Json::array());
    if (!subs.is_array() || subs.size() > kMaxSubMeshes) {
        error = "\"subMeshes\" is not a list within the limit";
        return nullptr;
    }
    mesh->SetSubMeshCount(static_cast<int>(subs.size()));
    for (size_t s = 0; s < subs.size(); ++s) {
        if (!subs[s].is_array() || subs[s].size() > kMaxIndices) {
            error = "a sub-mesh is not an index list within the limit";
            return nullptr;
        }
        std::vector<uint32_t> triangles;
        triangles.reserve(subs[s].size());
        for (const engine::Json& i : subs[s]) {
            // Refuses -1 and 1.5 before the conversion to an unsigned index.
            if (!i.is_number_unsigned()) {
                error = "a sub-mesh index is not a whole number";
                return nullptr;
            }
            triangles.push_back(i.get<uint32_t>());
        }
        mesh->SetTriangles(std::move(triangles), static_cast<int>(s));
    }
    mesh->MarkChanged();
    return mesh;
}

void MeshAsset::RegisterLoader() {
    engine::AssetLoaders::Register(
        std::string(kClassName), [](const engine::AssetSource& s, std::string& error) {
            return std::unique_ptr<engine::Object>(Read(std::string(s.name), s.bytes, error));
        });
}
