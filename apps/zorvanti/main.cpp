// The game program. Headless by default: it boots the engine, loads the boot scene "Meta" (built here: the
// boot manager, the configuration and the authored scene file), runs frames and prints how far the boot
// came and what it did. Its first line says whether it runs in a window or headless, and why headless
// when a window was asked for and none could be opened. Escape or closing the window ends a windowed run.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "apps/zorvanti/BootHeartbeat.h"
#include "apps/zorvanti/FreeCameraPanel.h"
#include "apps/zorvanti/GameOptions.h"
#include "apps/zorvanti/OnlineConfiguration.h"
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
#include "meta/data/Meta_Config.h"
#include "shell/boot/AssignConfig.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/MetaScene.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "shell/launch/StartRace.h"
#include "wiring/MetaRaceEconomy.h"
#include "wiring/StaticConnections.h"

namespace {

using engine::platform::WindowSystem;

// The economy as authored for the boot scene; none, with a log line, when it cannot be read.
std::unique_ptr<Meta_Config> ReadEconomy(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error = in ? std::string() : "it cannot be read";
    std::unique_ptr<Meta_Config> economy = error.empty() ? Meta_Config::FromJson(text.str(), error) : nullptr;
    if (!economy) engine::Log::Error("the economy '" + file + "' is not used: " + error);
    return economy;
}

// The boot scene: the authored objects of the scene file, then the boot manager and the configuration.
bool BuildMetaScene(engine::Scene& scene, const std::string& sceneFile, MetaScene& meta, Meta_Config* economy,
                    OnlineConfiguration& online, const std::string& contentServer) {
    std::ifstream in(sceneFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto doc = engine::ParseJson(text.str(), sceneFile);
    if (!doc || !engine::SceneFile::Populate(scene, *doc)) return false;
    AssignConfig* assign = meta.Populate(scene);
    assign->publishMetaConfig = [economy, &online] {
        online.Publish();
        Meta_Config::instance = economy;
        return economy != nullptr;
    };
    if (!contentServer.empty()) assign->gameObject()->GetComponent<GameManager>()->contentServer = contentServer;
    return true;
}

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
    // The bundles and the language tables come from the built content folder.
    eo.streamingAssetsPath = GAME_CONTENT_OUT;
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
    MetaScene meta(content + "/bundles/config/ABConfig.json");
    std::unique_ptr<Meta_Config> economy = ReadEconomy(content + "/bundles/config/MetaConfig.json");
    OnlineConfiguration online;
    BootHooks::connectionsInitialize = &StaticConnections::Initialize;
    BootHooks::connectionsUnsubscribe = &StaticConnections::Unsubscribe;
    MetaRaceEconomy raceEconomy;
    StartRace::economy = &raceEconomy;
    // The remote tuning overlay, once remote configuration has read one.
    BootHooks::remoteTuning = []() -> const Remote_ABData* {
        return RemoteConfig_ABConfigLoader::abConfig ? &*RemoteConfig_ABConfigLoader::abConfig : nullptr;
    };
    float bootProgress = 0;
    engine::Delegate<void(float)> onProgress([&bootProgress](float p) { bootProgress = p; });
    GameManager::onProgressAction.Add(onProgress);
    const std::string sceneFile = content + "/scenes/Boot.scene.json";
    engine::SceneManager::AddBuildScene("Scenes/Meta.scene", [&](engine::Scene& s) {
        return BuildMetaScene(s, sceneFile, meta, economy.get(), online, options->contentServer);
    });

    auto started = std::chrono::steady_clock::now();
    auto boot = SceneLoader_System::LoadSceneAndSetActive(MetaScene::kSceneName);
    engine::Engine::RunUntilComplete(boot, 100);
    if (!boot.IsCompleted() || boot.IsFaulted()) {
        engine::Log::Error("the boot scene did not load");
        engine::Engine::Shutdown();
        engine::RenderSystem::Shutdown();
        return 1;
    }
    engine::Scene* scene = engine::SceneManager::GetSceneByName(MetaScene::kSceneName);
    engine::GameObject* manager = scene ? scene->FindRoot(MetaScene::kManagerName) : nullptr;
    auto* heartbeat = manager ? manager->GetComponent<BootHeartbeat>() : nullptr;
    auto* gameManager = manager ? manager->GetComponent<GameManager>() : nullptr;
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
    const bool booted = gameManager && gameManager->booted();
    const std::string stopped = gameManager ? gameManager->stopReason() : std::string();
    GameManager::onProgressAction.Remove(onProgress);

    std::printf("zorvanti %s: boot at %g%%%s\n", engine::Application::version().c_str(), bootProgress,
                booted ? ", access granted" : !stopped.empty() ? (", stopped: " + stopped).c_str() : ", still loading");

    std::printf("zorvanti %s: scene '%s' with %d objects ran %d frames (%.2f s of game time) in %.3f s; ended: %s\n",
                engine::Application::version().c_str(), scene ? scene->name().c_str() : "?",
                scene ? scene->rootCount() : 0, ran, engine::Time::time(), wall, ended);
    engine::Engine::Shutdown();
    showcase.reset();
    BootHooks::Reset();
    StartRace::economy = nullptr;
    engine::RenderSystem::Shutdown();
    return ran > 0 ? 0 : 1;
}
