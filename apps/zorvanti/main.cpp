// The game program. Headless by default: it boots the engine, loads the boot scene, runs frames and prints
// what it did in one line.

#include <chrono>
#include <cstdio>

#include "apps/zorvanti/BootHeartbeat.h"
#include "apps/zorvanti/GameOptions.h"
#include "apps/zorvanti/ShowcaseControls.h"
#include "content/car_showcase/CarShowcase.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

int main(int argc, char** argv) {
    auto options = GameOptions::Parse(argc, argv);
    if (!options) return 2;
    std::string content = options->contentDir.empty() ? GAME_CONTENT_DIR : options->contentDir;
    engine::EngineOptions eo;
    eo.headless = !options->window;
    eo.persistentDataPath = options->dataDir;
    eo.streamingAssetsPath = content;
    engine::Engine::Init(eo);
    bool windowed = false;
    if (options->window) {
        engine::RenderOptions ro;
        ro.backend = engine::RenderOptions::Backend::OpenGL;
        ro.window = true;
        windowed = engine::RenderSystem::Init(ro);
        if (!windowed) {
            engine::Log::Warning("no window could be opened; running headless");
            engine::Engine::Shutdown();
            eo.headless = true;
            engine::Engine::Init(eo);
        }
    }
    if (!windowed) engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
    engine::SceneFile::AddBuildSceneFile("Scenes/Boot.scene", content + "/scenes/Boot.scene.json");

    auto started = std::chrono::steady_clock::now();
    auto boot = SceneLoader_System::LoadSceneAndSetActive("Boot");
    engine::Engine::RunUntilComplete(boot, 100);
    if (!boot.IsCompleted() || boot.IsFaulted()) {
        engine::Log::Error("the boot scene did not load");
        engine::Engine::Shutdown();
        return 1;
    }
    engine::Scene* scene = engine::SceneManager::GetSceneByName("Boot");
    engine::GameObject* manager = scene ? scene->FindRoot("Game Manager") : nullptr;
    auto* heartbeat = manager ? manager->GetComponent<BootHeartbeat>() : nullptr;
    // In a window the boot scene shows a car of the default list on a default track.
    std::unique_ptr<CarShowcase> showcase;
    if (windowed) {
        std::string error;
        showcase = CarShowcase::Build(GAME_SOURCE_DIR, "city", "feributef8", 8, error, scene);
        if (showcase && manager)
            manager->AddComponent<ShowcaseControls>()->showcase = showcase.get();
        else
            engine::Log::Warning("the car showcase could not be built: " + error);
    }
    // In a window the game runs until the window closes; headless for the frames asked.
    int frames = windowed && !options->framesGiven ? 1 << 30 : options->frames;
    engine::Engine::RunUntil([] { return engine::Application::quitRequested(); }, frames);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("zorvanti %s: scene '%s' with %d objects ran %d frames (%.2f s of game time) in %.3f s\n",
                engine::Application::version().c_str(), scene ? scene->name().c_str() : "?",
                scene ? scene->rootCount() : 0, heartbeat ? heartbeat->frames : 0, engine::Time::time(), wall);
    engine::Engine::Shutdown();
    showcase.reset();
    engine::RenderSystem::Shutdown();
    return heartbeat && heartbeat->frames > 0 ? 0 : 1;
}
