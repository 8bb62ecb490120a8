/*
 * Builds a scene from the car list and one world file, then moves its cars along the track path by
 * distance travelled, not by physics. Build loads and checks its inputs first, registers the
 * shared materials and effect templates, makes the road, walls and ground, and only then creates
 * each car's model and effects and connects them. Place works out a car's pose from the distance;
 * Step advances that distance, places and steps the cars, then moves the chase camera. The
 * destructor takes back the global entries that this showcase made.
 */
#include "content/car_showcase/CarShowcase.h"

#include "car/visuals_effects/CarVisualsEffectsWheel_Controller.h"
#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "car/visuals_model/CarVisualsModel_Config.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "content/cars/CarListSource.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debugcamera/GodCamera.h"
#include "toolkit/debugcamera/GodCameraPivot.h"
#include "toolkit/tracktool/TrackBuilder.h"

using engine::Vector3;

// Holds a copy of the track path. The header only declares this type, so it can own one by pointer
// without including the track tool.
struct CarShowcase::Path {
    TrackPath path;
};

namespace {

// Publishes objects under a bundle name in the global reference list, as if that bundle had been
// loaded. A name that is already present is left untouched and the result is false, which tells
// the destructor not to remove an entry it did not add.
bool RegisterReference(const std::string& name, const std::vector<engine::Object*>& objects,
                       const char* className) {
    if (AssetBundles_System::Return_Reference(name)) return false;
    auto ref = std::make_unique<AssetBundles_Reference>();
    ref->assetBundleName = name;
    // The list is optional and starts out empty-handed, so it must be created before anything is
    // pushed into it.
    ref->allReferences.emplace();
    for (engine::Object* o : objects)
        ref->allReferences->push_back({engine::Handle<engine::Object>(o), className});
    AssetBundles_System::references.push_back(std::move(ref));
    return true;
}

void DropReference(const std::string& name) {
    auto& refs = AssetBundles_System::references;
    for (auto it = refs.begin(); it != refs.end(); ++it)
        if ((*it)->assetBundleName == name) {
            // Erasing invalidates the iterator, so the function returns at once; only the first
            // entry with the name goes.
            refs.erase(it);
            return;
        }
}

}  // namespace

// The body runs before the members are destroyed, so the global entries disappear while the
// materials and templates they point to still exist. A config is cleared only if it is this
// showcase's own; one installed by someone else stays.
CarShowcase::~CarShowcase() {
    if (registeredGeneral_) DropReference("car - $general");
    if (registeredEffects_) DropReference("car - $effects");
    if (CarVisualsModel_Config::instance.get() == modelConfig_.get())
        CarVisualsModel_Config::instance.reset();
    if (CarVisualsEffects_Config::instance.get() == effectsConfig_.get())
        CarVisualsEffects_Config::instance.reset();
}

std::unique_ptr<CarShowcase> CarShowcase::Build(const std::string& sourceFolder, const std::string& world,
                                                const std::string& carName, int carCount, std::string& error,
                                                engine::Scene* scene, int trackIndex) {
    auto list = CarListSource::Load(CarListSource::DefaultPath(sourceFolder), error);
    if (!list) return nullptr;
    // These pointers refer into the loaded list, so the list must neither change nor go away while
    // Build runs.
    std::vector<const CarListEntry*> chosen;
    for (const CarListEntry& c : *list)
        if (c.name == carName) chosen.push_back(&c);
    if (chosen.empty()) {
        error = "car '" + carName + "' is not in the car list";
        return nullptr;
    }
    // Fills up with cars from the start of the list, wrapping round when it runs out. With
    // carCount 3 and the fourth car chosen, the result is the fourth, first and second. The named
    // car can come up again, and a carCount of 0 still leaves one car, which later code relies on
    // when it uses cars[0].
    for (size_t i = 0; static_cast<int>(chosen.size()) < carCount && !list->empty(); ++i)
        chosen.push_back(&(*list)[i % list->size()]);
    auto source = WorldGenerator::LoadSource(sourceFolder + "/content/worlds/" + world + ".json");
    if (auto* e = std::get_if<std::string>(&source)) {
        error = *e;
        return nullptr;
    }
    const WorldSource& ws = std::get<WorldSource>(source);
    // Checked before the index is used below; a world without tracks fails here for index 0 too.
    if (trackIndex < 0 || trackIndex >= static_cast<int>(ws.tracks.size())) {
        error = "world '" + world + "' has no track " + std::to_string(trackIndex);
        return nullptr;
    }
    auto built = TrackBuilder::Build(ws.world, ws.tracks[trackIndex], ws.cars);
    if (auto* e = std::get_if<std::string>(&built)) {
        error = *e;
        return nullptr;
    }
    // This reference points into a local result that ends with Build, which is why the path is
    // copied into the showcase below.
    const BuiltTrack& track = std::get<BuiltTrack>(built);
    if (!scene) scene = engine::SceneManager::GetActiveScene();

    // The constructor is private, so std::make_unique cannot reach it and new is called here.
    std::unique_ptr<CarShowcase> s(new CarShowcase());
    s->path_ = std::make_unique<Path>(Path{track.path});
    s->modelConfig_ = CarVisualsModel_Config::CreateDefault();
    // An instance that already exists keeps its place; the new config then just stays owned by
    // this showcase. The effects config follows the same rule.
    if (!CarVisualsModel_Config::instance) CarVisualsModel_Config::instance = s->modelConfig_.get();
    s->effectsConfig_ = CarEffectsBuilder::MakeConfig();
    if (!CarVisualsEffects_Config::instance) CarVisualsEffects_Config::instance = s->effectsConfig_.get();
    s->slotMaterials_ = CarModelBuilder::MakeSlotMaterials();
    std::vector<engine::Object*> slots;
    for (auto& m : s->slotMaterials_) slots.push_back(m.get());
    s->registeredGeneral_ = RegisterReference("car - $general", slots, "Material");
    s->effects_ = CarEffectsBuilder::Build();
    std::vector<engine::Object*> templates;
    for (auto& t : s->effects_.templates) templates.push_back(t.get());
    s->registeredEffects_ = RegisterReference("car - $effects", templates, "GameObject");

    // Road, walls and a ground under them, all on the track layer.
    auto material = [&](const engine::Color& c) {
        s->materials_.push_back(
            std::make_unique<engine::Material>(engine::Shader::Find(engine::shaders::kLit)));
        s->materials_.back()->SetColor(c);
        s->trackMaterials.push_back(s->materials_.back().get());
        return s->materials_.back().get();
    };
    // Joins the vertices and triangles of all track pieces into one mesh and puts it on a new
    // object. The two callbacks choose which part of a piece is taken, so road and walls share
    // this code.
    auto surface = [&](const char* name, engine::Material* m, auto vertsOf, auto trisOf) {
        auto mesh = std::make_unique<engine::Mesh>(name);
        std::vector<uint32_t> tris;
        for (const BuiltPiece& p : track.pieces) {
            // Each piece counts its indices from 0, so they are shifted by the vertices already
            // added. If the first piece has 4 vertices, index 0 of the second becomes 4.
            const uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
            for (const Vector3& v : vertsOf(p)) mesh->vertices.push_back(v);
            for (int i : trisOf(p)) tris.push_back(base + static_cast<uint32_t>(i));
        }
        mesh->SetTriangles(tris, 0);
        mesh->RecalculateNormals();
        // Faces are drawn towards the sky: a surface built the other way round is turned over.
        float up = 0;
        // The sign of the summed vertical normals decides for the whole mesh, not for single
        // triangles. Swapping two corners, (0, 1, 2) to (0, 2, 1), reverses a face, and the
        // normals must then be computed again.
        for (const Vector3& n : mesh->normals) up += n.y;
        if (up < 0) {
            for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
            mesh->SetTriangles(std::move(tris), 0);
            mesh->RecalculateNormals();
        }
        mesh->MarkChanged();
        auto* go = engine::GameObject::Create(name, scene);
        go->SetLayer(6);
        go->AddComponent<engine::MeshFilter>()->SetMesh(mesh.get());
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
        // The object already holds the raw mesh pointer; moving the owner into the list does not
        // move the mesh itself.
        s->meshes_.push_back(std::move(mesh));
    };
    surface(
        "Road", material({0.32f, 0.33f, 0.35f, 1}), [](const BuiltPiece& p) { return p.roadVertices; },
        [](const BuiltPiece& p) { return p.roadTriangles; });
    surface(
        "Walls", material({0.75f, 0.72f, 0.68f, 1}), [](const BuiltPiece& p) { return p.wallVertices; },
        [](const BuiltPiece& p) { return p.wallTriangles; });
    {
        const TrackSample start = track.path.At(0);
        auto plane = engine::Mesh::CreatePlane(4000, 4000);
        auto* go = engine::GameObject::Create("Ground", scene);
        go->SetLayer(6);
        // The plane lies 0.05 below the path's starting height, so the two surfaces do not
        // coincide there.
        go->transform()->SetPosition(start.position + Vector3(0, -0.05f, 0));
        go->AddComponent<engine::MeshFilter>()->SetMesh(plane.get());
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material({0.3f, 0.45f, 0.25f, 1}));
        go->AddComponent<engine::BoxCollider>()->size = {4000, 0.1f, 4000};
        s->meshes_.push_back(std::move(plane));
    }
    auto* sun = engine::GameObject::Create("Sun", scene)->AddComponent<engine::Light>();
    sun->transform()->SetEulerAngles({50, -30, 0});
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogStartDistance = 60;
    engine::RenderSettings::fogEndDistance = 600;
    engine::RenderSettings::fogColor = {0.75f, 0.8f, 0.88f, 1};
    engine::GameObject* skid = engine::Instantiate(*s->effects_.Find(CarEffectsBuilder::kSkidmarksTemplate));
    // Set before any car is built or stepped, so the shared skidmarks manager is in place from the
    // first step on.
    RCC_SkidmarksManager::instance = skid->GetComponent<RCC_SkidmarksManager>();

    for (size_t i = 0; i < chosen.size(); ++i) {
        // The built assets stay in models_ and the car in the scene is an instance of their root.
        // A car that appears twice is built twice.
        s->models_.push_back(CarModelBuilder::Build(chosen[i]->name, chosen[i]->shape));
        ShowcaseCar car;
        car.model = engine::Instantiate(*s->models_.back().root)->GetComponent<CarVisualsModel_Controller>();
        // The list entry may have no "classic" colours, in which case a null pointer is passed.
        // The pointer refers to a local of this loop pass.
        const auto paint = chosen[i]->Colors("classic");
        car.model->Initialize(paint ? &*paint : nullptr, {0.85f, 0.85f, 0.88f, 1}, {0.66f, 0, 0, 1}, nullptr,
                              i == 0, true, false, "red", false);
        car.effects = engine::Instantiate(*s->effects_.Find(CarEffectsBuilder::kEffectsTemplate))
                          ->GetComponent<CarVisualsEffects_Controller>();
        car.effects->BuildEffects();
        CarVisualsModel_Controller* m = car.model;
        std::vector<engine::Transform*> flames;
        for (auto& f : m->nitroFlamesPivot) flames.push_back(f.get());
        // The effects get the containers and flame pivots of the model just initialized, so the
        // model has to come first. The first argument is true for the first car alone.
        car.effects->Initialize(i == 0, m->frontLightsFlareContainer.get(),
                                m->rearSideLightsFlareContainer.get(),
                                m->rearCenterLightsFlareContainer.get(), m->nitroFlaresContainer.get(),
                                flames, true, true, ws.world != "desert");
        // Captures a handle and tests it before use, so the callback answers false when the model
        // is gone.
        car.effects->return_IsDoingFakeDrift.Set([model = engine::Handle<CarVisualsModel_Controller>(m)] {
            return model && model->Return_IsDoingFakeDrift();
        });
        // From here on the model drives its effects: its pivot pose and its front and brake light
        // changes are passed on through these three events.
        m->stepPivotCoordinatesAction.Add({car.effects, &CarVisualsEffects_Controller::Set_CoordinatesPivot});
        m->onFrontLightActive.Add({car.effects, &CarVisualsEffects_Controller::OnCarFrontLights});
        m->onBrakeLightActive.Add({car.effects, &CarVisualsEffects_Controller::OnCarBrakeLights});
        // The car must be in the list before Place is called, because Place looks it up by index.
        s->cars.push_back(car);
        s->Place(i);
    }

    auto* camGo = engine::GameObject::Create("Main Camera", scene);
    camGo->SetTag("MainCamera");
    s->camera = camGo->AddComponent<engine::Camera>();
    s->camera->clearFlags = engine::CameraClearFlags::SolidColor;
    s->camera->backgroundColor = engine::RenderSettings::fogColor;

    // The free camera with four viewpoints around the first car.
    auto* god = engine::GameObject::Create("God Camera", scene);
    // Kept inactive while it is put together, so that the camera is already assigned when the
    // object becomes active.
    god->SetActive(false);
    s->godCamera = god->AddComponent<GodCamera>();
    auto* freeCam =
        engine::GameObject::Create("Free Camera", god->transform())->AddComponent<engine::Camera>();
    freeCam->clearFlags = engine::CameraClearFlags::SolidColor;
    freeCam->backgroundColor = engine::RenderSettings::fogColor;
    // A higher depth than the chase camera, which keeps its default, orders this view after it.
    freeCam->depth = 1;
    s->godCamera->cam = freeCam;
    god->SetActive(true);
    engine::Transform* carT = s->cars[0].model->transform();
    // The viewpoints are children of the car and move with it. For k = 0 the yaw is 180, which
    // turns the offset (0, 2.2, 7) into (0, 2.2, -7), behind the car; the extra 180 degrees make
    // it look forward at the car, pitched 12 degrees down.
    for (int k = 0; k < 4; ++k) {
        auto* pivot = engine::GameObject::Create("Viewpoint " + std::to_string(k), carT);
        const float yaw = 180 + 90.0f * k;
        pivot->transform()->SetLocalPosition(engine::math::Euler({0, yaw, 0}) * Vector3(0, 2.2f, 7));
        pivot->transform()->SetLocalEulerAngles({12, yaw + 180, 0});
        pivot->AddComponent<GodCameraPivot>();
    }
    // A step of zero metres places the cars and the camera and steps the models and effects once,
    // so the scene is ready to draw on return.
    s->Step(0);
    return s;
}

// Computes the pose afresh from the distance, so no error builds up over many steps. Car 3 gives 3
// / 2 = 1 in whole numbers: ten metres behind the first pair, and on the right because 3 is odd.
void CarShowcase::Place(size_t i) {
    // Cars stand on the grid in pairs, ten metres apart, the first ahead on the left.
    const float along = distance + TrackBuilder::kGridStart - 10.0f * static_cast<float>(i / 2);
    const TrackSample p = path_->path.At(along);
    const float side = (i % 2 == 0 ? -1.0f : 1.0f) * TrackBuilder::kGridSide * 0.6f;
    const Vector3 at = p.position + p.right * side;
    // The angle is measured from +z towards +x, so a forward of (1, 0, 0) gives 90 degrees. Only
    // yaw is used, so the cars stay level on a slope.
    const float yaw = engine::math::kRad2Deg * std::atan2(p.forward.x, p.forward.z);
    ShowcaseCar& car = cars[i];
    car.model->StepCoordinates(at, {0, yaw, 0});
    car.effects->StepCoordinates(at, {0, yaw, 0});
}

void CarShowcase::Step(float metres) {
    distance += metres;
    for (size_t i = 0; i < cars.size(); ++i) {
        Place(i);
        ShowcaseCar& car = cars[i];
        const bool drifting = i == 0 && metres > 0;
        // Set again in each step with the current value captured, so a step of zero metres also
        // ends the drift.
        car.model->return_drift.Set([drifting] { return drifting ? 1.0f : 0.0f; });
        car.model->StepCurrentSpeed(metres > 0 ? 90 : 0);
        car.model->Step();
        // No physics runs for these wheels, so they are given a contact with an upward normal and
        // otherwise default values.
        engine::WheelHit hit;
        hit.normal = {0, 1, 0};
        for (auto* w : {car.effects->rearLeftWheel.get(), car.effects->rearRightWheel.get(),
                        car.effects->frontLeftWheel.get(), car.effects->frontRightWheel.get()}) {
            if (!w) continue;
            w->Set_WheelHit(hit);
            w->Set_Magnitude(metres * 50);
            w->Set_Speed(metres > 0 ? 90 : 0);
        }
        // The wheel values above must be set first, since both effect steps come after them in the
        // same frame.
        car.effects->FixedStep();
        car.effects->Step();
    }
    // The chase camera stays behind and above the first car.
    engine::Transform* t = cars[0].model->transform();
    camera->transform()->SetPosition(t->position() - t->forward() * 7.5f + Vector3(0, 3, 0));
    camera->transform()->LookAt(t->position() + Vector3(0, 0.8f, 0));
}
