/*
 * Keeps a list of the enabled ray casters and, for one canvas, gathers its graphics in draw order
 * and tests each against the pointer position. Hits are appended from back to front;
 * EventSystem::RaycastAll merges and sorts them across casters.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {
std::vector<GraphicRaycaster*>& raycasters() {
    static std::vector<GraphicRaycaster*> list;
    return list;
}

// Walks depth first, an object's own graphics before its children's, so a later entry lies in
// front of an earlier one. An inactive object leaves out its whole branch.
void Collect(GameObject* object, std::vector<Graphic*>& out, bool stop, bool isRoot) {
    if (!object->activeSelf()) return;
    Canvas* canvas = object->GetComponent<Canvas>();
    if (!isRoot && canvas && !canvas->enabled()) return;  // a switched-off canvas hides its branch
    // The root is exempt, since it normally carries the ray caster that started the walk and would
    // end it at once.
    if (!isRoot && stop && canvas && object->GetComponent<GraphicRaycaster>()) return;
    for (Graphic* g : object->GetComponents<Graphic>()) out.push_back(g);
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i)->gameObject(), out, stop, false);
}
}  // namespace

void GraphicRaycaster::Fields(FieldVisitor& v) { v("ignoreReversedGraphics", ignoreReversedGraphics); }
void GraphicRaycaster::OnEnable() { raycasters().push_back(this); }
void GraphicRaycaster::OnDisable() { std::erase(raycasters(), this); }
const std::vector<GraphicRaycaster*>& GraphicRaycaster::all() { return raycasters(); }
Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::CollectGraphics(GameObject* root, std::vector<Graphic*>& out, bool stopAtRaycasters) {
    if (root) Collect(root, out, stopAtRaycasters, true);
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    if (!canvas() || !canvas()->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    std::vector<Graphic*> graphics;
    CollectGraphics(gameObject(), graphics, true);
    // Depth is the index among all collected graphics, not among the hits: if the second and fifth
    // are hit, they keep depths 1 and 4.
    for (int depth = 0; depth < static_cast<int>(graphics.size()); ++depth) {
        Graphic* g = graphics[depth];
        if (!g->Raycast(data.position)) continue;
        if (ignoreReversedGraphics && g->transform()->lossyScale().z < 0) continue;
        RaycastResult r;
        r.gameObject = Handle<GameObject>(g->gameObject());
        r.graphic = g;
        r.module = this;
        // The graphic's nearest canvas may be a nested one without a ray caster, with a sorting
        // order of its own.
        Canvas* c = g->canvas();
        r.sortingOrder = c ? c->effectiveSortingOrder() : 0;
        r.depth = depth;
        r.screenPosition = data.position;
        results.push_back(r);
    }
}

ENGINE_REGISTER_AS(engine::Component, GraphicRaycaster, "GraphicRaycaster")

}  // namespace engine::ui
