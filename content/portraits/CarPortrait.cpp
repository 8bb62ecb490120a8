/*
 * Renders a car model in software, without a graphics device. Triangles builds the model and
 * flattens the chosen meshes into view space once; DrawAll then measures their extent and, for
 * each element, starts a new canvas and depth buffer, paints the backdrop discs first and the
 * shaded triangles over them. SlotColors is worked out again for each element, because only the
 * paint differs between the pictures. The canvas averages its fine grid down to the final bytes at
 * the end.
 */
#include "content/portraits/CarPortrait.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/Section_Materials.h"
#include "content/cars/CarModelBuilder.h"
#include "content/portraits/PortraitCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

using engine::Color;
using engine::Vector3;

namespace {

// At 2, a portrait of 128 pixels is drawn on a 256 grid and each final pixel averages four fine
// ones.
constexpr int kSamples = 2;
// Share of the picture the car spans at most, either way.
constexpr float kSpan = 0.84f;
// The view: the car turned so its nose points left and towards the viewer, seen from above.
constexpr float kYaw = -0.70f, kPitch = 0.36f;
// The two add up to 1: a face square to the light keeps its full colour, one turned away from it
// keeps 0.42 of it.
constexpr float kAmbient = 0.42f, kDiffuse = 0.58f;

// A triangle of the model in view space and the slot it is drawn with.
struct Triangle {
    Vector3 a, b, c;
    // Points into the builder's static slot lists, so it stays valid after the model is gone and
    // costs no string copy per triangle.
    const std::string* slot;
};

// Reads the first three numbers of a JSON array as an opaque colour; a fourth is ignored. Anything
// shorter, or with something other than a number among those three, gives the fallback.
Color ColorOf(const engine::Json& j, Color fallback) {
    if (!j.is_array() || j.size() < 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1};
}

// Every slot's colour as the garage shows it: the shared slot materials, the car's paint on its main slot,
// its first wheel colour on the caps; lamps glow, unlit.
std::map<std::string, std::pair<Color, bool>> SlotColors(const CarListEntry& car, const std::string& element) {
    // Maps a slot name to its colour and to whether the light shades it.
    std::map<std::string, std::pair<Color, bool>> out;
    for (const auto& [name, json] : CarModelBuilder::SlotMaterialSources()) {
        const engine::Json props = json.value("properties", engine::Json::object());
        // The fallbacks nest: "Body_Paint" wins if it is a usable colour, then "_Color", then
        // white.
        Color c = ColorOf(props.value("Body_Paint", engine::Json()), ColorOf(props.value("_Color", engine::Json()), {1, 1, 1, 1}));
        const bool lamp = name.rfind("Car - Lights", 0) == 0;
        if (lamp) {
            const Color glow = ColorOf(props.value("Emission_Color", engine::Json()), {0, 0, 0, 1});
            // The sum may pass 1, as 0.9 + 0.5 * 0.3 = 1.05 does; the canvas clamps it when the
            // pixel is painted.
            c = {c.r + glow.r * 0.3f, c.g + glow.g * 0.3f, c.b + glow.b * 0.3f, 1};
        }
        out[name] = {c, !lamp};
    }
    // Set after the loop so that the car's own paint, and below it the cap colour, replace what
    // the shared materials gave these slots.
    out["Car - Main - 1"] = {CarPortrait::Paint(car, element), true};
    const engine::Json wheels = car.catalogue.value("wheelsColors", engine::Json::array());
    if (wheels.is_array() && !wheels.empty()) out["Car - WheelsCap"] = {ColorOf(wheels[0], {1, 1, 1, 1}), true};
    return out;
}

// Model space to view space: x right, y up, z towards the viewer.
Vector3 View(const Vector3& p) {
    // Turns about the upright axis first, then tips about the picture's horizontal one; the other
    // order would lean the car sideways. The point (0, 0, 1) ends near (-0.64, -0.27, 0.72): to
    // the left, lower in the picture and closer to the viewer.
    const float cy = std::cos(kYaw), sy = std::sin(kYaw), cp = std::cos(kPitch), sp = std::sin(kPitch);
    const Vector3 turned{p.x * cy + p.z * sy, p.y, -p.x * sy + p.z * cy};
    return {turned.x, turned.y * cp - turned.z * sp, turned.y * sp + turned.z * cp};
}

// The finest body and the four high wheels, in view space.
std::vector<Triangle> Triangles(const CarListEntry& car) {
    // The model is a local of this function, so the triangles carry copies of their positions
    // rather than references into its meshes.
    CarModelAssets model = CarModelBuilder::Build(car.name, car.shape);
    auto* controller = model.root->GetComponent<CarVisualsModel_Controller>();
    std::vector<Triangle> out;
    if (!controller) return out;
    // Sections drawn by a renderer outside this list are skipped below; otherwise the other
    // versions of the same parts would be drawn on top of these.
    const engine::Renderer* shown[] = {
        controller->bodyLOD0Renderer.get(),          controller->rearRightWheelHighRenderer.get(),
        controller->rearLeftWheelHighRenderer.get(), controller->frontRightWheelHighRenderer.get(),
        controller->frontLeftWheelHighRenderer.get()};
    // Slot names outlive the model: the builder's slot lists are static.
    const std::vector<std::string>* lists[] = {&CarModelBuilder::BodySlots(), &CarModelBuilder::WheelSlots()};
    for (const auto& handle : controller->section_Materials) {
        const Section_Materials* section = handle.get();
        const engine::Renderer* r = section ? section->rend.get() : nullptr;
        if (!r || std::find(std::begin(shown), std::end(shown), r) == std::end(shown)) continue;
        const auto* filter = r->gameObject()->GetComponent<engine::MeshFilter>();
        const engine::Mesh* mesh = filter ? filter->mesh() : nullptr;
        if (!mesh) continue;
        const std::vector<std::string>* slots = nullptr;
        // Compares the lists by content to find the static one equal to the section's own, since
        // the triangles need a name that outlives the section. A section that matches neither list
        // is left out.
        for (const auto* list : lists)
            if (*list == section->materialNames) slots = list;
        if (!slots) continue;
        const engine::Matrix4x4 toModel = r->transform()->localToWorldMatrix();
        // The fourth component of 1 makes the matrix apply the part's position as well as its
        // rotation and scale, which puts each wheel in its place.
        auto at = [&](uint32_t i) { return View(Vector3(toModel * engine::Vector4(mesh->vertices[i], 1))); };
        // Submesh s is drawn with slot name s; submeshes beyond the end of the name list are not
        // drawn.
        for (int s = 0; s < mesh->subMeshCount() && s < static_cast<int>(slots->size()); ++s) {
            const std::vector<uint32_t> tris = mesh->GetTriangles(s);
            for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                // The indices are unsigned, so one check against the vertex count covers both ends
                // of the range.
                if (tris[t] >= mesh->vertices.size() || tris[t + 1] >= mesh->vertices.size() ||
                    tris[t + 2] >= mesh->vertices.size())
                    continue;
                out.push_back({at(tris[t]), at(tris[t + 1]), at(tris[t + 2]), &(*slots)[static_cast<size_t>(s)]});
            }
        }
    }
    return out;
}

// Twice the signed area of a, b and the point (x, y); z plays no part.
float Edge(const Vector3& a, const Vector3& b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

// Fills a triangle given in fine pixels (y down, z towards the viewer), nearer pixels over farther ones.
void Fill(PortraitCanvas& canvas, std::vector<float>& depth, const Vector3& a, const Vector3& b, const Vector3& c,
          const Color& color) {
    // The sign is kept on purpose: dividing by it makes the weights positive inside for either
    // winding. For (0,0), (4,0), (0,4) the area is 16, and the pixel centre (1.5, 1.5) gets the
    // weights 4/16, 6/16 and 6/16, which add up to 1.
    const float area = Edge(a, b, c.x, c.y);
    if (std::abs(area) < 1e-6f) return;
    const int n = canvas.size();
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float wa = Edge(b, c, px, py) / area, wb = Edge(c, a, px, py) / area, wc = Edge(a, b, px, py) / area;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            // The view has no perspective, so depth changes evenly across the triangle and the
            // same weights give it exactly.
            const float z = wa * a.z + wb * b.z + wc * c.z;
            float& d = depth[static_cast<size_t>(y) * n + x];
            // At equal depth the triangle drawn first keeps the pixel.
            if (z <= d) continue;
            d = z;
            canvas.Paint(x, y, color);
        }
}

}  // namespace

// The nameless first entry stands for no element; its colour is never painted, as DrawAll skips
// the discs for an empty name. The order here is also the order of each car's sprites in the
// bundle.
const std::vector<CarPortrait::Element>& CarPortrait::Elements() {
    static const std::vector<Element> elements = {{"", {0, 0, 0, 0}},
                                                  {"red", {220 / 255.0f, 60 / 255.0f, 50 / 255.0f, 1}},
                                                  {"blue", {50 / 255.0f, 110 / 255.0f, 230 / 255.0f, 1}},
                                                  {"green", {60 / 255.0f, 190 / 255.0f, 80 / 255.0f, 1}},
                                                  {"dark", {70 / 255.0f, 40 / 255.0f, 110 / 255.0f, 1}},
                                                  {"light", {245 / 255.0f, 230 / 255.0f, 150 / 255.0f, 1}}};
    return elements;
}

Color CarPortrait::Paint(const CarListEntry& car, const std::string& element) {
    // No element goes straight to the "classic" set; an element whose set is absent or empty
    // reaches it one line later.
    auto colors = element.empty() ? std::nullopt : car.Colors(element);
    if (!colors || colors->empty()) colors = car.Colors("classic");
    if (!colors || colors->empty()) return {1, 1, 1, 1};
    // Only the first colour of the set is used, and its alpha is replaced by 1.
    const Color c = colors->front();
    return {c.r, c.g, c.b, 1};
}

std::vector<uint8_t> CarPortrait::Draw(const CarListEntry& car, const std::string& element, int pixels) {
    // One element in gives one picture out, so front() has something to return.
    return DrawAll(car, {element}, pixels).front();
}

std::vector<std::vector<uint8_t>> CarPortrait::DrawAll(const CarListEntry& car, const std::vector<std::string>& elements,
                                                       int pixels) {
    // The model is built once and drawn in each element's paint.
    const std::vector<Triangle> tris = Triangles(car);
    // The bounds start at a real vertex, not at zero, or the origin would be counted as part of
    // the car. Without triangles both are zero, and the picture shows only its backdrop.
    Vector3 lo = tris.empty() ? Vector3(0) : tris[0].a, hi = lo;
    for (const Triangle& t : tris)
        for (const Vector3& v : {t.a, t.b, t.c}) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
    std::vector<std::vector<uint8_t>> out;
    for (const std::string& element : elements) {
        PortraitCanvas canvas(pixels, kSamples);
        const float n = static_cast<float>(canvas.size());
        for (const Element& e : Elements())
            if (!e.name.empty() && e.name == element) {
                // A rim in the element's colour round a paler disc, so a car painted in it still stands out.
                canvas.Disc({n / 2, n / 2}, n * kRim, e.color);
                canvas.Disc({n / 2, n / 2}, n * kDisc, Backdrop(e.color));
            }
        // The larger of width and height sets the scale, so the car keeps its proportions. On a
        // 256 grid a car 4 wide and 2 high gets 256 * 0.84 / 4 = 53.76 pixels per unit and covers
        // about 215 by 108. The small minimum avoids a division by zero when there is nothing to
        // measure.
        const float scale = n * kSpan / std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f});
        const Vector3 middle = (lo + hi) * 0.5f;
        // Flips y, because the canvas counts rows downwards. z stays in view units, since it is
        // only ever compared with other depths.
        auto toPixel = [&](const Vector3& v) {
            return Vector3((v.x - middle.x) * scale + n / 2, n / 2 - (v.y - middle.y) * scale, v.z);
        };
        // Given in view space like the normals, so the light comes from the upper left on the
        // viewer's side however the car is turned.
        const Vector3 light = glm::normalize(Vector3(-0.45f, 0.8f, 0.55f));
        const auto colors = SlotColors(car, element);
        // Starts far behind any model, so the first triangle over a pixel wins. The discs leave no
        // depth and are always covered by the car.
        std::vector<float> depth(static_cast<size_t>(canvas.size()) * canvas.size(), -1e30f);
        for (const Triangle& t : tris) {
            Vector3 normal = glm::cross(t.b - t.a, t.c - t.a);
            const float length = glm::length(normal);
            // A triangle without area has no direction to normalise; the division below would give
            // no usable numbers.
            if (length < 1e-9f) continue;
            normal /= length;
            // Only faces turned to the viewer are seen: the one facing the viewer is the one lit.
            if (normal.z < 0) normal = -normal;
            // A slot without a known colour is drawn in lit white instead of being dropped, so the
            // body keeps no hole.
            const auto slot = colors.find(*t.slot);
            const auto [color, lit] = slot != colors.end() ? slot->second : std::pair{Color{1, 1, 1, 1}, true};
            const float k = lit ? kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, light)) : 1.0f;
            Fill(canvas, depth, toPixel(t.a), toPixel(t.b), toPixel(t.c), {color.r * k, color.g * k, color.b * k, 1});
        }
        out.push_back(canvas.Rgba());
    }
    return out;
}
