#pragma once
// The small scenes the race-action tests share: a visual scene with objects built in code, the world
// visuals' race-wide events raised by hand, and frames run on the headless clock (1/60 s each).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/BezierSpline.h"
#include "engine/anim/BezierWalker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"
#include "tests/support/TestSupport.h"

namespace actions_test {

using W = IRaceVisualsWorld_Manager;

class ActionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("visual_city_0"));
    }
    void TearDown() override {
        clips.clear();
        EngineTest::TearDown();
    }
    // One engine frame: starts new components and sets the frame time.
    static void Frame() { engine::Engine::RunFrame(); }
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) W::onStepUpdateAction.Invoke();
    }
    static void RaceStart() { W::onInitializeRaceAction.Invoke(); }
    static void RaceFinish() { W::onAllCarsReachedEndAction.Invoke(); }
    static void RaceExit() { W::onBackToMenuAction.Invoke(); }
    static void CloseFinish() { W::onCloseFinishAction.Invoke(); }

    template <class T>
    static T* Add(const std::string& name, const engine::Vector3& at = {0, 0, 0}) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<T>();
    }
    engine::MeshRenderer* Mesh(const std::string& name, engine::Material* material = nullptr) {
        auto* r = Add<engine::MeshRenderer>(name);
        meshes.push_back(engine::Mesh::CreateBox());
        r->gameObject()->AddComponent<engine::MeshFilter>()->SetMesh(meshes.back().get());
        r->SetSharedMaterial(material ? material : NewMaterial());
        return r;
    }
    engine::Material* NewMaterial(const engine::Color& c = {1, 1, 1, 1}, std::string_view shader = engine::shaders::kLit) {
        materials.push_back(std::make_unique<engine::Material>(engine::Shader::Find(shader)));
        materials.back()->SetColor(c);
        return materials.back().get();
    }
    // A legacy animation with one long clip of that name.
    engine::Animation* Animated(const std::string& name, const std::string& clip = "fly") {
        auto* a = Add<engine::Animation>(name);
        clips.push_back(std::make_unique<engine::AnimationClip>(clip));
        clips.back()->length = 100;
        a->playAutomatically = false;
        a->AddClip(clips.back().get());
        a->SetClip(clips.back().get());
        return a;
    }
    // A straight spline from `from` to `to` (one segment), with a walker on its own object.
    engine::BezierWalker* Walker(const std::string& name, const engine::Vector3& from, const engine::Vector3& to) {
        auto* spline = Add<engine::BezierSpline>(name + " Spline");
        spline->points = {engine::BezierPoint{from, {0, 0, 0}, (to - from) / 3.0f},
                          engine::BezierPoint{to, (from - to) / 3.0f, {0, 0, 0}}};
        auto* walker = Add<engine::BezierWalker>(name);
        walker->spline = spline;
        return walker;
    }

    std::vector<std::unique_ptr<engine::Mesh>> meshes;
    std::vector<std::unique_ptr<engine::Material>> materials;
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
};

}  // namespace actions_test
