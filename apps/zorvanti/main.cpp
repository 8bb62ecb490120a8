// The game program. Headless by default: it boots the engine, loads the boot scene, runs frames and prints
// what it did in one line. Its first line says whether it runs in a window or headless, and why headless
// when a window was asked for and none could be opened. Escape or closing the window ends a windowed run.

#include <chrono>
#include <cstdio>

#include "apps/zorvanti/BootHeartbeat.h"
#include "apps/zorvanti/FreeCameraPanel.h"
#include "apps/zorvanti/GameOptions.h"
#include "apps/zorvanti/QuitControls.h"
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
#include "engine/platform/WindowSystem.h"
#include "engine/render/RenderSystem.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

namespace {

using engine::platform::WindowSystem;

// Opens the game's window on a running engine; empty when it is open, else why it could not be.
std::string OpenWindow() {
    if (std::string why = WindowSystem::WhyNoWindow(); !why.empty()) return why;
    std::string failure;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) failure = text;
    });
    engine::Log::SetEcho(true);
    engine::RenderOptions ro;
    ro.backend = engine::RenderOptions::Backend::OpenGL;
    ro.window = true;
    const bool opened = engine::RenderSystem::Init(ro);
    engine::Log::SetEcho(false);
    engine::Log::SetSink(previous);
    if (!opened) return "the video driver failed: " + (failure.empty() ? std::string("no reason given") : failure);
    const std::string driver = WindowSystem::VideoDriver();
    if (WindowSystem::Shows(driver)) return {};
    engine::RenderSystem::Shutdown();
    return "the video driver '" + driver + "' shows no window";
}

}  // namespace

int main(int argc, char** argv) {
    auto options = GameOptions::Parse(argc, argv);
    if (!options) return 2;
    std::string content = options->contentDir.empty() ? GAME_CONTENT_DIR : options->contentDir;
    engine::EngineOptions eo;
    eo.headless = !options->window;
    eo.persistentDataPath = options->dataDir;
    eo.streamingAssetsPath = content;
    engine::Engine::Init(eo);
    const std::string why = options->window ? OpenWindow() : std::string();
    const bool windowed = options->window && why.empty();
    if (options->window && !windowed) {
        engine::Engine::Shutdown();
        eo.headless = true;
        engine::Engine::Init(eo);
    }
    if (windowed)
        std::printf("zorvanti %s: in a window (video driver %s)\n", engine::Application::version().c_str(),
                    WindowSystem::VideoDriver().c_str());
    else if (options->window)
        std::printf("zorvanti %s: headless, no window could be opened: %s\n", engine::Application::version().c_str(),
                    why.c_str());
    else
        std::printf("zorvanti %s: headless\n", engine::Application::version().c_str());
    std::fflush(stdout);
    if (!windowed) engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
    engine::SceneFile::AddBuildSceneFile("Scenes/Boot.scene", content + "/scenes/Boot.scene.json");

    auto started = std::chrono::steady_clock::now();
    auto boot = SceneLoader_System::LoadSceneAndSetActive("Boot");
    engine::Engine::RunUntilComplete(boot, 100);
    if (!boot.IsCompleted() || boot.IsFaulted()) {
        engine::Log::Error("the boot scene did not load");
        engine::Engine::Shutdown();
        engine::RenderSystem::Shutdown();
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
        if (showcase && manager) {
            manager->AddComponent<ShowcaseControls>()->showcase = showcase.get();
            FreeCameraPanel::Build(*showcase->godCamera, scene);
        } else
            engine::Log::Warning("the car showcase could not be built: " + error);
    }
    auto* quit = engine::GameObject::Create("Quit Controls", scene)->AddComponent<QuitControls>();
    if (windowed && options->testQuit != GameOptions::TestQuit::None) {
        quit->injected =
            options->testQuit == GameOptions::TestQuit::Escape ? QuitControls::Injected::Escape : QuitControls::Injected::Close;
        quit->injectAtFrame = options->testQuitFrame;
    }
    // In a window the game runs until Escape or the window closes; headless for the frames asked.
    int frames = windowed && !options->framesGiven ? 1 << 30 : options->frames;
    const bool quitAsked = engine::Engine::RunUntil([] { return engine::Application::quitRequested(); }, frames);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Everything the scene holds is read before the engine frees it.
    const int ran = heartbeat ? heartbeat->frames : 0;
    const char* ended = !quitAsked ? "its frames ran out" : quit->quitByEscape() ? "Escape" : "the window closed";

    std::printf("zorvanti %s: scene '%s' with %d objects ran %d frames (%.2f s of game time) in %.3f s; ended: %s\n",
                engine::Application::version().c_str(), scene ? scene->name().c_str() : "?",
                scene ? scene->rootCount() : 0, ran, engine::Time::time(), wall, ended);
    engine::Engine::Shutdown();
    showcase.reset();
    engine::RenderSystem::Shutdown();
    return ran > 0 ? 0 : 1;
}
