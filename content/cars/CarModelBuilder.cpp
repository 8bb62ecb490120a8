/*
 * Generates a low-poly car from a handful of shape numbers: meshes, an object tree and the handles
 * by which the model controller finds its parts. BodyPlan turns the shape into positions, the Add
 * functions append geometry to a mesh's sub-meshes, and Build hangs the meshes on objects and
 * fills the controller. A sub-mesh index is also the position of its material name in BodySlots or
 * WheelSlots, so geometry and slot lists must change together. CarBundleAssets runs Build and
 * writes the result out as bytes, with the slot materials and plain white textures.
 */
#include "content/cars/CarModelBuilder.h"

#include <algorithm>
#include <cmath>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/LODInfoListener.h"
#include "car/visuals_model/MeshAsset.h"
#include "car/visuals_model/Section_Materials.h"
#include "car/visuals_model/VisualCarModel_Wheel.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Controller.h"

using engine::Vector3;

namespace {

// Appends a box (centre, size) to one sub-mesh.
void AddBox(engine::Mesh& m, int subMesh, const Vector3& centre, const Vector3& size) {
    auto box = engine::Mesh::CreateBox(size);
    // The box's own indices start at 0, so they are shifted by the number of vertices already in
    // the mesh; this must be read before the loop adds more.
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (size_t i = 0; i < box->vertices.size(); ++i) {
        m.vertices.push_back(box->vertices[i] + centre);
        m.normals.push_back(box->normals[i]);
        m.uv.push_back(box->uv[i]);
    }
    // The triangles already in the sub-mesh are read back and set again together with the new
    // ones, so several parts can share one slot. A sub-mesh past the current count starts with an
    // empty list.
    std::vector<uint32_t> tris =
        subMesh < m.subMeshCount() ? m.GetTriangles(subMesh) : std::vector<uint32_t>{};
    for (uint32_t i : box->GetTriangles(0)) tris.push_back(base + i);
    m.SetTriangles(std::move(tris), subMesh);
}

// An eight-sided wheel turning about x: tyre band in sub-mesh 0, caps in sub-mesh 1.
void AddWheel(engine::Mesh& m, float radius, float width, int sides) {
    // Each side adds ten vertices, four for the band and three for each cap, so 12 sides make 120.
    // None are shared, because band and caps need different normals.
    const float hw = width * 0.5f;
    std::vector<uint32_t> band, caps;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * i / sides, a1 = 6.2831853f * (i + 1) / sides;
        const Vector3 p0{0, std::cos(a0) * radius, std::sin(a0) * radius},
            p1{0, std::cos(a1) * radius, std::sin(a1) * radius};
        // One normal per band facet, taken at the middle of its angle, shades the facet flat; with
        // 12 sides the first spans 0 to 30 degrees and points at 15.
        const Vector3 n = glm::normalize(Vector3(0, std::cos((a0 + a1) / 2), std::sin((a0 + a1) / 2)));
        uint32_t b = static_cast<uint32_t>(m.vertices.size());
        for (const Vector3& v : {p0 + Vector3(-hw, 0, 0), p0 + Vector3(hw, 0, 0), p1 + Vector3(hw, 0, 0),
                                 p1 + Vector3(-hw, 0, 0)}) {
            m.vertices.push_back(v);
            m.normals.push_back(n);
            m.uv.push_back({0, 0});
        }
        band.insert(band.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
        for (float side : {-1.0f, 1.0f}) {
            uint32_t c = static_cast<uint32_t>(m.vertices.size());
            for (const Vector3& v :
                 {Vector3(side * hw, 0, 0), p0 + Vector3(side * hw, 0, 0), p1 + Vector3(side * hw, 0, 0)}) {
                m.vertices.push_back(v);
                m.normals.push_back({side, 0, 0});
                m.uv.push_back({0.5f, 0.5f});
            }
            if (side > 0)
                caps.insert(caps.end(), {c, c + 2, c + 1});
            else
                caps.insert(caps.end(), {c, c + 1, c + 2});
        }
    }
    // The lists are set here without reading back what the sub-meshes held, unlike in AddBox, so
    // this expects a fresh mesh with two sub-meshes.
    m.SetTriangles(std::move(band), 0);
    m.SetTriangles(std::move(caps), 1);
}

// Holds a reference to the assets being built, so it must not outlive them. Meshes go into those
// assets; the objects go under the given parent.
struct Maker {
    CarModelAssets& out;
    std::string carName;

    // The returned pointer stays good when the list grows, since the list holds owning pointers
    // and not the meshes themselves. The name carries the car's name and becomes the asset name in
    // the bundle, so each part name may be used once per car.
    engine::Mesh* NewMesh(const std::string& part, int subMeshes) {
        out.meshes.push_back(std::make_unique<engine::Mesh>(carName + " - " + part));
        out.meshes.back()->SetSubMeshCount(subMeshes);
        return out.meshes.back().get();
    }
    engine::GameObject* Child(engine::Transform* parent, const std::string& name,
                              const Vector3& at = {0, 0, 0}) {
        auto* go = engine::GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        return go;
    }
    // Call this once the geometry is complete: the helpers write straight into the mesh's arrays,
    // and MarkChanged comes after them. A mesh may be passed several times, as the wheels do.
    engine::MeshRenderer* Drawn(engine::GameObject* go, engine::Mesh* mesh) {
        mesh->MarkChanged();
        go->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        return go->AddComponent<engine::MeshRenderer>();
    }
    // The names go in sub-mesh order, one for each sub-mesh of the renderer's mesh.
    Section_Materials* Slots(engine::MeshRenderer* r, const std::vector<std::string>& names, bool body) {
        auto* s = r->gameObject()->AddComponent<Section_Materials>();
        s->rend = r;
        s->carName = carName;
        s->body = body;
        s->materialNames = names;
        return s;
    }
};

// Appends a flat convex face, turned to face away from `inside`.
void AddFace(engine::Mesh& m, int subMesh, std::vector<Vector3> corners, const Vector3& inside) {
    // The normal is summed over all edges (Newell's method), so it doesn't depend on three chosen
    // corners, which might lie on one line.
    Vector3 centre{0, 0, 0}, n{0, 0, 0};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % corners.size()];
        centre += a;
        n += Vector3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    centre /= static_cast<float>(corners.size());
    // A face without area, such as one whose corners coincide, has no direction to normalise and
    // is left out.
    if (glm::length(n) < 1e-6f) return;
    n = glm::normalize(n);
    // The caller may list the corners either way round. If the normal points towards the inside
    // point, corner order and normal are both turned, so that winding and shading agree.
    if (glm::dot(n, centre - inside) < 0) {
        std::reverse(corners.begin(), corners.end());
        n = -n;
    }
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (const Vector3& c : corners) {
        m.vertices.push_back(c);
        m.normals.push_back(n);
        m.uv.push_back({0.5f, 0.5f});
    }
    std::vector<uint32_t> tris =
        subMesh < m.subMeshCount() ? m.GetTriangles(subMesh) : std::vector<uint32_t>{};
    // A fan from the first corner, which is right only for convex faces: six corners give the four
    // triangles 0-1-2, 0-2-3, 0-3-4 and 0-4-5.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) tris.insert(tris.end(), {base, base + i, base + i + 1});
    m.SetTriangles(std::move(tris), subMesh);
}

// Appends a solid made by pushing a convex side outline (z, y) out to both sides; its half width runs from
// `bottomHalf` at the outline's lowest point to `topHalf` at its highest (a roof narrower than its sills).
void AddSideSolid(engine::Mesh& m, int subMesh, const std::vector<engine::Vector2>& outline, float bottomHalf,
                  float topHalf) {
    // The outline needs at least one point. Its x is the position along the car and its y the
    // height, hence the swap when the points become 3D.
    float lo = outline[0].y, hi = outline[0].y;
    Vector3 inside{0, 0, 0};
    for (const auto& p : outline) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
        inside += Vector3(0, p.y, p.x);
    }
    inside /= static_cast<float>(outline.size());
    std::vector<Vector3> left, right;
    for (const auto& p : outline) {
        // Half width is linear in height, which keeps all corners of a side on one plane, as
        // AddFace needs. With halves of 0.8 and 0.6, a point halfway up gets 0.7. A flat outline
        // uses the bottom half width instead of dividing by zero.
        const float t = hi > lo ? (p.y - lo) / (hi - lo) : 0;
        const float half = bottomHalf + (topHalf - bottomHalf) * t;
        left.push_back({-half, p.y, p.x});
        right.push_back({half, p.y, p.x});
    }
    AddFace(m, subMesh, left, inside);
    AddFace(m, subMesh, right, inside);
    // Each outline edge becomes a quad between the two sides; the modulo joins the last point to
    // the first and closes the solid.
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t j = (i + 1) % outline.size();
        AddFace(m, subMesh, {left[i], left[j], right[j], right[i]}, inside);
    }
}

// Where a car's body and its parts stand, from its shape.
struct BodyPlan {
    // Lengths are in metres, with z forward from the car's middle and y up from the ground. The
    // default shape gives floorY 0.204, belt 0.804, noseTop 0.684, tailTop 0.744, hoodStart 1.54,
    // deckEnd -1.98 and axleZ 1.51.
    float L, W, H, r, floorY, lowerH, belt, noseTop, tailTop, hoodStart, deckEnd;
    float cabinRear, cabinFront, roofRear, roofFront, roofY, axleZ;
    explicit BodyPlan(const CarShape& s)
        : L(s.length), W(s.width), H(s.height), r(s.wheelRadius), floorY(s.wheelRadius * s.clearance),
          lowerH(s.height * s.waist) {
        belt = floorY + lowerH;
        noseTop = floorY + lowerH * s.nose;
        tailTop = floorY + lowerH * s.tail;
        hoodStart = L * 0.5f - L * s.hood;
        deckEnd = -L * 0.5f + L * 0.05f;
        // The cabin is cut to fit between deck and bonnet with 0.1 to spare, which also keeps the
        // clamp's lower bound under its upper one. Length 2, hood 0.4 and cabin 0.8 leave a span
        // of 1.1, so the cabin shrinks from 1.6 to 1.0.
        const float cabinL = std::min(L * s.cabin, hoodStart - deckEnd - 0.1f);
        const float centre = std::clamp(L * s.cabinAt, deckEnd + cabinL * 0.5f, hoodStart - cabinL * 0.5f);
        cabinRear = centre - cabinL * 0.5f;
        cabinFront = centre + cabinL * 0.5f;
        // The two glass slopes leave at least a tenth of the cabin as flat roof.
        const float slopes = std::max(s.rake + s.fastback, 0.9f) / 0.9f;
        // Slopes adding up to 0.9 or less are used as given. Rake 0.6 and fastback 0.8 add up to
        // 1.4, so both are divided by about 1.56 and become 0.39 and 0.51 of the cabin.
        roofFront = cabinFront - cabinL * s.rake / slopes;
        roofRear = cabinRear + cabinL * s.fastback / slopes;
        // The shape's height counts from the underside, not from the ground: the default 1.2 puts
        // the roof at 1.404.
        roofY = floorY + H;
        // Build works out the wheels' z by the same formula; the two must stay equal or the arches
        // no longer sit over the wheels.
        axleZ = L * 0.5f - r - 0.35f;
    }
};

// The lamps of one end: `front` at the nose, else at the tail.
void AddLamps(engine::Mesh& m, const CarShape& s, const BodyPlan& p, bool front) {
    // The lamp boxes are centred on the end face, so half of their 0.06 depth stands out of the
    // body.
    const float z = front ? p.L * 0.5f : -p.L * 0.5f;
    const float top = front ? p.noseTop : p.tailTop, face = top - p.floorY;
    // Lamps sit 72% of the way up the end face. Build places the light anchors with the same
    // share, so change both together.
    const float y = p.floorY + face * 0.72f;
    // At the rear the bar goes to the centre-lamp slot, and two short blocks over its ends go to
    // the side-lamp slot, so the two kinds keep separate materials.
    if (s.lights == "strip") {
        AddBox(m, front ? 2 : 3, {0, y, z}, {p.W * 0.86f, face * 0.1f, 0.06f});
        if (!front)
            for (float side : {-1.0f, 1.0f}) AddBox(m, 4, {side * p.W * 0.45f, y, z}, {p.W * 0.08f, face * 0.2f, 0.06f});
        return;
    }
    // Any style other than "strip" and "slim" is drawn as round.
    const bool slim = s.lights == "slim";
    for (float side : {-1.0f, 1.0f}) {
        if (front)
            AddBox(m, 2, {side * p.W * 0.33f, y, z}, {p.W * (slim ? 0.26f : 0.2f), face * (slim ? 0.1f : 0.26f), 0.06f});
        else
            AddBox(m, 4, {side * p.W * 0.36f, y, z}, {p.W * 0.2f, face * (slim ? 0.12f : 0.22f), 0.06f});
    }
    if (!front) AddBox(m, 3, {0, y, z}, {p.W * 0.3f, face * 0.1f, 0.06f});
}

// A body of the given detail: 0 is the finest; coarser levels drop the spoiler, then the roof, scoop and
// plate, then the lamps and arches; the coarsest is one piece.
engine::Mesh* BodyMesh(Maker& mk, const CarShape& s, int level) {
    // Every level gets all the body slots, even those it leaves empty, so one list of material
    // names fits all five levels.
    engine::Mesh* m =
        mk.NewMesh("Body LOD" + std::to_string(level), static_cast<int>(CarModelBuilder::BodySlots().size()));
    const BodyPlan p(s);
    const float halfL = p.L * 0.5f;
    // The lower body's side as (z, y), starting at the tail's bottom: along the floor to the nose,
    // up to the bonnet, back over the belt and down to the tail. It must stay convex for the fan
    // in AddFace.
    const std::vector<engine::Vector2> lower = {{-halfL, p.floorY}, {halfL, p.floorY},  {halfL, p.noseTop},
                                                {p.hoodStart, p.belt}, {p.deckEnd, p.belt}, {-halfL, p.tailTop}};
    AddSideSolid(*m, 0, lower, p.W * 0.5f, p.W * 0.5f);
    const std::vector<engine::Vector2> cabin = {
        {p.cabinRear, p.belt}, {p.cabinFront, p.belt}, {p.roofFront, p.roofY}, {p.roofRear, p.roofY}};
    const float sill = p.W * 0.43f, roof = p.W * 0.36f;
    // The cabin is a glass solid, but at level 4 it joins the paint slot, so that level fills only
    // one sub-mesh.
    AddSideSolid(*m, level == 4 ? 0 : 1, cabin, sill, roof);
    if (level >= 3) return m;
    // One box per axle reaches across the whole car and stands out by the arch depth on both
    // sides. Its height follows the wheel's top but is held at the belt when the wheel is taller;
    // the defaults give min(0.68, 0.804) - 0.06 = 0.62.
    for (float axle : {-p.axleZ, p.axleZ})
        if (s.arches > 0)
            AddBox(*m, 0, {0, std::min(2 * p.r, p.belt) - 0.06f, axle}, {p.W + 2 * s.arches, 0.16f, 2.3f * p.r});
    AddLamps(*m, s, p, true);
    AddLamps(*m, s, p, false);
    if (level == 2) return m;
    AddBox(*m, 5, {0, p.floorY + (p.noseTop - p.floorY) * 0.35f, halfL}, {p.W * 0.5f, (p.noseTop - p.floorY) * 0.25f, 0.05f});
    // The cabin below is all glass, so this thin slab in the paint slot is what makes the roof
    // body-coloured. It rests on roofY and adds 0.04 to the height.
    AddBox(*m, 0, {0, p.roofY + 0.02f, (p.roofFront + p.roofRear) * 0.5f},
           {roof * 2, 0.04f, std::max(0.1f, p.roofFront - p.roofRear)});
    // The scoop sits midway between the windscreen's foot and the start of the bonnet's slope, and
    // is at least 0.2 long when that gap is small.
    if (s.scoop)
        AddBox(*m, 5, {0, p.belt + 0.05f, (p.cabinFront + p.hoodStart) * 0.5f},
               {p.W * 0.3f, 0.1f, std::max(0.2f, (p.hoodStart - p.cabinFront) * 0.6f)});
    if (level == 1 || !s.spoiler) return m;
    const float wingZ = -halfL + 0.2f;
    if (s.wing < 0.05f) {
        AddBox(*m, 5, {0, p.tailTop + 0.03f, -halfL + 0.12f}, {p.W * 0.8f, 0.06f, 0.25f});
        return m;
    }
    AddBox(*m, 5, {0, p.tailTop + s.wing, wingZ}, {p.W * 0.9f, 0.05f, 0.3f});
    // The posts are as tall as the wing's height and centred at half of it, so they reach from the
    // tail's top to the wing.
    for (float side : {-1.0f, 1.0f})
        AddBox(*m, 5, {side * p.W * 0.35f, p.tailTop + s.wing * 0.5f, wingZ}, {0.05f, s.wing, 0.1f});
    return m;
}

}  // namespace

// The order is fixed by the sub-mesh numbers in BodyMesh and AddLamps: 0 paint, 1 glass, 2 front
// lamps, 3 rear centre, 4 rear sides, 5 details. Each name must also occur in SlotMaterialSources.
const std::vector<std::string>& CarModelBuilder::BodySlots() {
    static const std::vector<std::string> slots = {"Car - Main - 1",
                                                   "Car - Glass",
                                                   "Car - Lights - Front",
                                                   "Car - Lights - Rear - Center",
                                                   "Car - Lights - Rear - Sides",
                                                   "Car - Details"};
    return slots;
}

// The order follows AddWheel: the tyre band is sub-mesh 0, the caps are sub-mesh 1.
const std::vector<std::string>& CarModelBuilder::WheelSlots() {
    static const std::vector<std::string> slots = {"Car - Details", "Car - WheelsCap"};
    return slots;
}

// The result holds the object tree and the meshes its filters point to, so keep both together for
// as long as the tree is in use.
CarModelAssets CarModelBuilder::Build(const std::string& carName, const CarShape& shape) {
    CarModelAssets out;
    Maker mk{out, carName};
    out.root = engine::GameObject::CreateDetached(TemplateName(carName));
    engine::Transform* root = out.root->transform();
    auto* model = out.root->AddComponent<RaceVisualsCarModel_Controller>();
    auto* lodGroup = out.root->AddComponent<engine::LODGroup>();
    auto* listener = out.root->AddComponent<LODInfoListener>();
    listener->lodGroup = lodGroup;
    model->lodGroup = lodGroup;
    model->lodInfoListener = listener;

    engine::Transform* pivot = mk.Child(root, "Main Pivot")->transform();
    engine::Transform* fbx = mk.Child(pivot, "FBX")->transform();
    model->mainPivot = pivot;
    model->fbx = fbx;

    std::vector<engine::LOD> lods;
    // Pointers to the controller's fields let the loop fill them by level; both arrays must run
    // from LOD0 to LOD4 like kLodHeights.
    engine::Handle<engine::Transform>* levels[] = {&model->bodyLOD0, &model->bodyLOD1, &model->bodyLOD2,
                                                   &model->bodyLOD3, &model->bodyLOD4};
    engine::Handle<engine::Renderer>* levelRenderers[] = {&model->bodyLOD0Renderer, &model->bodyLOD1Renderer,
                                                          &model->bodyLOD2Renderer, &model->bodyLOD3Renderer,
                                                          &model->bodyLOD4Renderer};
    for (int i = 0; i < 5; ++i) {
        auto* go = mk.Child(fbx, "Body LOD" + std::to_string(i));
        auto* r = mk.Drawn(go, BodyMesh(mk, shape, i));
        model->section_Materials.push_back(mk.Slots(r, BodySlots(), true));
        *levels[i] = go->transform();
        *levelRenderers[i] = r;
        listener->renderers.push_back(r);
        engine::LOD lod;
        lod.screenRelativeTransitionHeight = kLodHeights[i];
        lod.renderers = {engine::Handle<engine::Renderer>(r)};
        lods.push_back(std::move(lod));
    }
    lodGroup->SetLODs(std::move(lods));
    lodGroup->size = shape.length;

    const float floorY = shape.wheelRadius * shape.clearance;
    {
        // Being 8% wider and 4% longer than the car keeps this shell's sides off the body's flat
        // sides, so the two surfaces don't coincide.
        auto* go = mk.Child(fbx, "Nitro Body");
        engine::Mesh* m = mk.NewMesh("Nitro Body", 1);
        AddBox(*m, 0, {0, floorY + shape.height * 0.45f, 0},
               {shape.width * 1.08f, shape.height * 0.95f, shape.length * 1.04f});
        auto* r = mk.Drawn(go, m);
        model->section_Materials.push_back(mk.Slots(r, {"Car - Nitro"}, true));
        model->nitroBody = go->transform();
        model->nitroBodyRenderer.push_back(r);
    }
    {
        auto* go = mk.Child(fbx, "Body Shadow");
        engine::Mesh* m = mk.NewMesh("Body Shadow", 1);
        AddBox(*m, 0, {0, floorY + shape.height * 0.4f, 0}, {shape.width, shape.height * 0.8f, shape.length});
        // Unlike the other meshes, this one gets no Section_Materials and is not added to the
        // controller's list of them.
        model->bodyShadowReference = go->transform();
        model->bodyShadowMesh = mk.Drawn(go, m);
    }
    {
        // Hung on the root and not on the main pivot, so moving the pivot leaves it in place. The
        // plane's arrays are copied into a mesh that the assets own and name.
        auto* go = mk.Child(root, "AO");
        engine::Mesh* m = mk.NewMesh("AO", 1);
        auto plane = engine::Mesh::CreatePlane(shape.width * 1.25f, shape.length * 1.1f);
        m->vertices = plane->vertices;
        m->normals = plane->normals;
        m->uv = plane->uv;
        m->SetTriangles(plane->GetTriangles(0), 0);
        auto* r = mk.Drawn(go, m);
        model->section_Materials.push_back(mk.Slots(r, {"Car - AO"}, true));
        model->aoReference = go->transform();
        model->aoMesh = r;
    }

    // Wheels in the shared numbering: 0 rear right, 1 rear left, 2 front right, 3 front left.
    const float x = shape.width * 0.5f - 0.14f, z = shape.length * 0.5f - shape.wheelRadius - 0.35f,
                y = shape.wheelRadius;
    // With the default shape x is 0.785, y 0.34 and z 1.51. Height equals the wheel radius, so the
    // wheels touch the ground at y = 0.
    const Vector3 at[4] = {{x, y, -z}, {-x, y, -z}, {x, y, z}, {-x, y, z}};
    const char* tags[4] = {"RR", "RL", "FR", "FL"};
    engine::Transform* high = mk.Child(pivot, "Wheels High")->transform();
    engine::Transform* low = mk.Child(pivot, "Wheels Low")->transform();
    engine::Transform* aligners = mk.Child(root, "Wheels")->transform();
    model->wheelsHighContainer = high;
    model->wheelsLowContainer = low;
    // One mesh per detail serves all four wheels; only the objects differ.
    engine::Mesh* wheelHigh = mk.NewMesh("Wheel High", 2);
    AddWheel(*wheelHigh, shape.wheelRadius, 0.26f, 12);
    engine::Mesh* wheelLow = mk.NewMesh("Wheel Low", 2);
    AddWheel(*wheelLow, shape.wheelRadius, 0.26f, 6);
    struct Slot {
        engine::Handle<engine::Transform>* highT;
        engine::Handle<engine::Renderer>* highR;
        engine::Handle<engine::Transform>* lowT;
        engine::Handle<engine::Renderer>* lowR;
        engine::Handle<VisualCarModel_Wheel>* wheel;
    };
    // The rows must keep the order of the positions and tags above, because the loop uses one
    // index for all three and stores it as wheelType.
    const Slot slots[4] = {
        {&model->rearRightWheelHighTransform, &model->rearRightWheelHighRenderer,
         &model->rearRightWheelLowTransform, &model->rearRightWheelLowRenderer, &model->rearRightWheel},
        {&model->rearLeftWheelHighTransform, &model->rearLeftWheelHighRenderer,
         &model->rearLeftWheelLowTransform, &model->rearLeftWheelLowRenderer, &model->rearLeftWheel},
        {&model->frontRightWheelHighTransform, &model->frontRightWheelHighRenderer,
         &model->frontRightWheelLowTransform, &model->frontRightWheelLowRenderer, &model->frontRightWheel},
        {&model->frontLeftWheelHighTransform, &model->frontLeftWheelHighRenderer,
         &model->frontLeftWheelLowTransform, &model->frontLeftWheelLowRenderer, &model->frontLeftWheel}};
    for (int i = 0; i < 4; ++i) {
        auto* h = mk.Child(high, std::string("Wheel High - ") + tags[i], at[i]);
        auto* hr = mk.Drawn(h, wheelHigh);
        model->section_Materials.push_back(mk.Slots(hr, WheelSlots(), false));
        auto* l = mk.Child(low, std::string("Wheel Low - ") + tags[i], at[i]);
        auto* lr = mk.Drawn(l, wheelLow);
        model->section_Materials.push_back(mk.Slots(lr, WheelSlots(), false));
        *slots[i].highT = h->transform();
        *slots[i].highR = hr;
        *slots[i].lowT = l->transform();
        *slots[i].lowR = lr;
        // These wheel objects hang under the root, apart from the drawn wheels under the pivot,
        // and carry no mesh of their own.
        auto* w = mk.Child(aligners, std::string("Wheel - ") + tags[i], at[i])
                      ->AddComponent<VisualCarModel_Wheel>();
        w->wheelType = static_cast<uint8_t>(i);
        *slots[i].wheel = w;
    }

    // Anchor points the car effects copy: light points, nitro flames and flares.
    const BodyPlan plan(shape);
    // The extra 0.05 puts the anchors just beyond the lamp boxes, which stand out by 0.03, so
    // flares don't start inside them.
    const float frontY = plan.floorY + (plan.noseTop - plan.floorY) * 0.72f,
                rearY = plan.floorY + (plan.tailTop - plan.floorY) * 0.72f, halfL = shape.length * 0.5f + 0.05f;
    // Makes a container under the pivot with one child per point, numbered from 0 in the given
    // order. An empty list still gives a container, so the handle is set for a car without general
    // flares.
    auto points = [&](const char* name, std::vector<Vector3> where) {
        engine::Transform* c = mk.Child(pivot, name)->transform();
        for (size_t i = 0; i < where.size(); ++i)
            mk.Child(c, std::string(name) + " " + std::to_string(i), where[i]);
        return c;
    };
    const float lx = shape.width * 0.33f;
    model->frontLightsFlareContainer = points("Lights - Front", {{-lx, frontY, halfL}, {lx, frontY, halfL}});
    model->rearSideLightsFlareContainer =
        points("Lights - Rear Sides", {{-lx, rearY, -halfL}, {lx, rearY, -halfL}});
    model->rearCenterLightsFlareContainer = points("Lights - Rear Center", {{0, rearY, -halfL}});
    model->nitroFlaresContainer =
        points("Nitro Flares", {{-0.3f, floorY + 0.1f, -halfL}, {0.3f, floorY + 0.1f, -halfL}});
    model->generalFlareContainer = points("General Flares", {});
    engine::Transform* flames =
        points("Nitro Flames", {{-0.3f, floorY + 0.1f, -halfL - 0.1f}, {0.3f, floorY + 0.1f, -halfL - 0.1f}});
    model->nitroFlamesContainerPivot = flames;
    // The children are the two flame points just made; scaling them stretches whatever takes over
    // their transform along the car's length.
    for (int i = 0; i < flames->childCount(); ++i) {
        flames->GetChild(i)->SetLocalScale({0.35f, 0.35f, 0.8f});
        model->nitroFlamesPivot.push_back(flames->GetChild(i));
    }
    model->particleContainerPivot = mk.Child(pivot, "Particles Pivot")->transform();
    return out;
}

// The single source of the slot materials: MakeSlotMaterials turns these entries into live
// materials and CarBundleAssets writes them as JSON, so both show the same values.
std::vector<std::pair<std::string, engine::Json>> CarModelBuilder::SlotMaterialSources() {
    using J = engine::Json;
    auto mat = [](std::string_view shader, J props) {
        return J{{"shader", std::string(shader)}, {"properties", std::move(props)}};
    };
    const std::string_view body = engine::shaders::kCarBody;
    std::vector<std::pair<std::string, J>> out;
    // All four paints start white.
    for (int i = 1; i <= 4; ++i)
        out.push_back({"Car - Main - " + std::to_string(i), mat(body, {{"Body_Paint", {1, 1, 1, 1}}})});
    for (const char* glass : {"Car - Glass", "Car - Glass (Race)"})
        out.push_back(
            {glass, mat(engine::shaders::kLit, {{"_Color", {0.08, 0.1, 0.14, 1}}, {"_Smoothness", 0.9}})});
    out.push_back({"Car - Lights - Front",
                   mat(body, {{"Body_Paint", {0.9, 0.9, 0.85, 1}}, {"Emission_Color", {1.5, 1.5, 1.3, 1}}})});
    out.push_back({"Car - Lights - Rear - Center",
                   mat(body, {{"Body_Paint", {0.5, 0.05, 0.05, 1}}, {"Emission_Color", {2, 0.1, 0.1, 1}}})});
    out.push_back({"Car - Lights - Rear - Sides", mat(body, {{"Body_Paint", {0.5, 0.05, 0.05, 1}},
                                                             {"Emission_Color", {1.6, 0.1, 0.05, 1}}})});
    out.push_back(
        {"Car - Lights - Cosmetic", mat(engine::shaders::kUnlit, {{"_Color", {0.9, 0.8, 0.7, 1}}})});
    out.push_back({"Car - Details",
                   mat(engine::shaders::kLit, {{"_Color", {0.12, 0.12, 0.13, 1}}, {"_Smoothness", 0.2}})});
    out.push_back({"Car - WheelsCap", mat(body, {{"Body_Paint", {0.85, 0.85, 0.88, 1}}})});
    out.push_back({"Car - Caliper", mat(body, {{"Body_Paint", {0.66, 0, 0, 1}}})});
    out.push_back(
        {"Car - Nitro", mat(engine::shaders::kUnlitTransparent, {{"_Color", {0.4, 0.75, 1, 0.3}}})});
    out.push_back({"Car - AO", mat(engine::shaders::kUnlitTransparent, {{"_Color", {0, 0, 0, 0.45}}})});
    out.push_back({"Car - Blocked", mat(engine::shaders::kLit, {{"_Color", {0.25, 0.25, 0.28, 1}}})});
    out.push_back({"Car - Burnt",
                   mat(engine::shaders::kLit, {{"_Color", {0.06, 0.05, 0.05, 1}}, {"_Smoothness", 0.05}})});
    out.push_back({"Car - Damage", mat(engine::shaders::kUnlit, {{"_Color", {1, 1, 1, 1}}})});
    return out;
}

std::vector<std::unique_ptr<engine::Material>> CarModelBuilder::MakeSlotMaterials() {
    std::vector<std::unique_ptr<engine::Material>> out;
    for (auto& [name, json] : SlotMaterialSources()) {
        std::string error;
        // The callback answers null to every request; the sources hold only numbers and colours,
        // so nothing in them has to be looked up. An entry that can't be read is left out, so find
        // materials by name, not by position.
        auto m = engine::RenderAssets::ReadMaterial(
            name, json, [](std::string_view) { return nullptr; }, error);
        if (m) out.push_back(std::move(m));
    }
    return out;
}

// The model lives only during this call; everything returned is a copy as bytes. Template, mesh
// and texture names contain the car's name, while material names are the same for every car.
std::vector<BundleAssetBytes> CarModelBuilder::CarBundleAssets(const CarListEntry& car) {
    CarModelAssets model = Build(car.name, car.shape);
    std::vector<BundleAssetBytes> out;
    out.push_back({TemplateName(car.name), "GameObject", engine::SceneFile::WriteObject(*model.root).dump()});
    for (auto& m : model.meshes)
        out.push_back({m->name(), std::string(MeshAsset::kClassName), MeshAsset::Write(*m)});
    for (auto& [name, json] : SlotMaterialSources()) out.push_back({name, "Material", json.dump()});
    // 4 x 4 pixels with four channels of 255 make 64 bytes of opaque white, used for all three
    // textures.
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    for (const char* suffix : {" - AO", " - EmissiveMap - 1", " - AO - Wheel"})
        out.push_back({car.name + suffix, "Texture2D", engine::RenderAssets::EncodePng(4, 4, white)});
    return out;
}

engine::BundleWriter CarModelBuilder::CarBundle(const CarListEntry& car) {
    engine::BundleWriter w;
    // Only the bytes are moved out; the assets are a temporary list that ends with the loop.
    for (BundleAssetBytes& a : CarBundleAssets(car)) w.AddAsset(a.name, a.className, std::move(a.bytes));
    return w;
}
