#pragma once
// Builders of the small scenes the rendering tests draw: a camera, boxes and planes with plain materials.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"

namespace render_test {

// Owns the assets of a test scene; the objects belong to the engine's scene.
struct Assets {
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
    std::vector<std::unique_ptr<engine::Material>> materials;

    engine::Material* Make(std::string_view shader, const engine::Color& c) {
        materials.push_back(std::make_unique<engine::Material>(engine::Shader::Find(shader)));
        materials.back()->SetColor(c);
        return materials.back().get();
    }
    engine::MeshRenderer* Object(const char* name, std::unique_ptr<engine::Mesh> mesh, engine::Material* m,
                                 const engine::Vector3& at) {
        meshes.push_back(std::move(mesh));
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>()->SetMesh(meshes.back().get());
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(m);
        return r;
    }
    engine::MeshRenderer* Box(const char* name, const engine::Vector3& at, engine::Material* m) {
        return Object(name, engine::Mesh::CreateBox(), m, at);
    }
};

// A camera at `at` looking along +z, clearing to `background`.
inline engine::Camera* MakeCamera(const engine::Vector3& at, const engine::Color& background) {
    auto* go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<engine::Camera>();
    c->clearFlags = engine::CameraClearFlags::SolidColor;
    c->backgroundColor = background;
    return c;
}

// A fresh engine with one scene and the given back end (or the picture renderer), shut down after the test.
class RenderTest : public testing_support::EngineTest {
protected:
    explicit RenderTest(engine::RenderOptions::Backend backend = engine::RenderOptions::Backend::Null) {
        options.backend = backend;
    }
    // Drawing w×h pixels with OpenGL on the off-screen driver, for pictures.
    RenderTest(int w, int h) : options(testing_support::OffscreenRendererOptions(w, h)) {}
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Main");
        started = engine::RenderSystem::Init(options);
    }
    void TearDown() override {
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    engine::RenderOptions options;
    bool started = false;
    Assets assets;
};

}  // namespace render_test
