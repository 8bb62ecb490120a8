/*
 * Lays tyre marks into one dynamic mesh backed by arrays of fixed size. AddSkidMark fills the next
 * section of a ring, DrawMesh joins it by one quad to the section it continues, and only then does
 * the ring advance. A caller keeps a strip going by passing back the index it last received, while
 * -1 starts a new strip.
 */
#include "car/visuals_effects/RCC_Skidmarks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

ENGINE_REGISTER(engine::Component, RCC_Skidmarks)

RCC_Skidmarks::RCC_Skidmarks() = default;
// Defined here because unique_ptr needs the complete Mesh type to delete it.
RCC_Skidmarks::~RCC_Skidmarks() = default;

void RCC_Skidmarks::Awake() {
    SetUp();
}

void RCC_Skidmarks::SetUp() {
    // Later calls stop here, so marks already laid survive.
    if (mesh_) return;
    engine::Mesh* shown = meshFilter ? meshFilter->mesh() : nullptr;
    mesh_ = shown ? std::make_unique<engine::Mesh>(*shown) : std::make_unique<engine::Mesh>("Skidmarks");
    mesh_->dynamic = true;
    if (meshFilter) meshFilter->SetMesh(mesh_.get());
    // Vertices hold the positions exactly as passed in, so an offset on this object would shift
    // every mark.
    if (gameObject() && transform()->position() != engine::Vector3(0, 0, 0))
        transform()->SetPosition({0, 0, 0});
    skidmarks_.assign(MAX_MARKS, MarkSection());
    vertices_.assign(MAX_MARKS * 4, engine::Vector3(0));
    normals_.assign(MAX_MARKS * 4, engine::Vector3(0));
    uvs_.assign(MAX_MARKS * 4, engine::Vector2(0));
    // Six zero indexes form triangles without area, so unused quads draw nothing.
    triangles_.assign(MAX_MARKS * 6, 0);
}

void RCC_Skidmarks::ResetSkidmark() {
    SetUp();
    mesh_->Clear();
    numMarks_ = 0;
    segmentCount_ = 0;
    std::fill(vertices_.begin(), vertices_.end(), engine::Vector3(0));
    std::fill(normals_.begin(), normals_.end(), engine::Vector3(0));
    std::fill(uvs_.begin(), uvs_.end(), engine::Vector2(0));
    std::fill(triangles_.begin(), triangles_.end(), 0u);
    for (MarkSection& s : skidmarks_) s.ResetData();
}

int RCC_Skidmarks::AddSkidMark(const engine::Vector3& p, const engine::Vector3& n, int last) {
    SetUp();
    if (p == engine::Vector3(0) || n == engine::Vector3(0)) return -1;
    // Only indexes this ring handed out can continue a strip.
    if (last < -1 || last >= MAX_MARKS) last = -1;
    engine::Vector3 d(0);
    if (last != -1) {
        d = p - skidmarks_[last].pos;
        // A wheel that moved 0.1 gives about 0.01, below 0.04, so it keeps its old index and no
        // section is used up.
        if (glm::dot(d, d) < MIN_SQR_DISTANCE) return last;
    }
    MarkSection& cur = skidmarks_[numMarks_];
    cur.normal = n;
    cur.lastIndex = last;
    cur.markCreated = true;
    cur.pos = p + n * GROUND_OFFSET;
    if (last != -1) {
        engine::Vector3 x = glm::cross(d, n);
        const float len = glm::length(x);
        // Movement along the normal gives no sideways direction; the mark then has zero width
        // instead of dividing by zero.
        x = len > 0.00001f ? x / len : engine::Vector3(0);
        const float h = markWidth * 0.5f;
        cur.posl = cur.pos + x * h;
        cur.posr = cur.pos - x * h;
        MarkSection& prev = skidmarks_[last];
        // A strip's first section had no direction when it was written, so it takes its edges from
        // the second.
        if (prev.lastIndex == -1) {
            prev.posl = cur.posl;
            prev.posr = cur.posr;
        }
    }
    // Must run before numMarks_ advances, because DrawMesh reads the new section at that index.
    DrawMesh();
    const int written = numMarks_;
    numMarks_ = (numMarks_ + 1) % MAX_MARKS;
    return written;
}

void RCC_Skidmarks::DrawMesh() {
    SetUp();
    mesh_->Clear();
    const MarkSection& cur = skidmarks_[numMarks_];
    if (cur.lastIndex != -1) {
        const MarkSection& prev = skidmarks_[cur.lastIndex];
        if (prev.markCreated) {
            const uint32_t s = static_cast<uint32_t>(segmentCount_);
            const engine::Vector3 v[4] = {prev.posl, prev.posr, cur.posl, cur.posr};
            const engine::Vector3 nrm[4] = {prev.normal, prev.normal, cur.normal, cur.normal};
            const engine::Vector2 uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            for (uint32_t k = 0; k < 4; ++k) {
                vertices_[4 * s + k] = v[k];
                normals_[4 * s + k] = nrm[k];
                uvs_[4 * s + k] = uv[k];
            }
            // Segment 1 uses vertices 4 to 7 and gets the indexes 4, 6, 5 and 6, 7, 5.
            const uint32_t t[6] = {4 * s, 4 * s + 2, 4 * s + 1, 4 * s + 2, 4 * s + 3, 4 * s + 1};
            for (uint32_t k = 0; k < 6; ++k) triangles_[6 * s + k] = t[k];
        }
        // After segment 511 the count returns to 0, so the oldest quad is overwritten next.
        segmentCount_ = (segmentCount_ + 1) % MAX_MARKS;
    }
    mesh_->vertices = vertices_;
    mesh_->normals = normals_;
    mesh_->uv = uvs_;
    mesh_->SetTriangles(triangles_, 0);
    mesh_->MarkChanged();
}
