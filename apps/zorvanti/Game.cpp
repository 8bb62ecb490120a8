#include "apps/zorvanti/Game.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "apps/zorvanti/Autoplay.h"
#include "apps/zorvanti/BootHeartbeat.h"
#include "apps/zorvanti/FramePacer.h"
#include "apps/zorvanti/GamePointers.h"
#include "apps/zorvanti/KeyControls.h"
#include "apps/zorvanti/OnlineConfiguration.h"
#include "apps/zorvanti/QuitControls.h"
#include "apps/zorvanti/RoadLog.h"
#include "apps/zorvanti/RoadMemory.h"
#include "apps/zorvanti/Screenshots.h"
#include "apps/zorvanti/TiltInput.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalConsent.h"
#include "engine/ui/EventSystem.h"
#include "content/game_config/GameConfigContent.h"
#include "meta/controller/BootSceneScreens.h"
#include "meta/controller/MetaBootScene.h"
#include "meta/download/AssetBundleDownloader.h"
#include "meta/controller/Meta_Manager.h"
#include "meta/demo/DemoMenu.h"
#include "meta/data/Meta_Config.h"
#include "shell/boot/AssignConfig.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/MetaScene.h"
#include "shell/launch/StartRace.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/MetaRaceEconomy.h"
#include "wiring/StaticConnections.h"

namespace {

std::string ReadText(const std::string& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ok = static_cast<bool>(in);
    return text.str();
}

// The economy as authored for the boot scene; none, with a log line, when it cannot be read.
std::unique_ptr<Meta_Config> ReadEconomy(const std::string& file) {
    bool ok = false;
    const std::string text = ReadText(file, ok);
    std::string error = ok ? std::string() : "it cannot be read";
    std::unique_ptr<Meta_Config> economy = ok ? Meta_Config::FromJson(text, error) : nullptr;
    if (!economy) engine::Log::Error("the economy '" + file + "' is not used: " + error);
    return economy;
}

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

// What the boot scene is made of and what outlives it: the configuration assets, the economy, the online
// configuration and the race economy the launcher reads.
struct Game::Boot {
    Boot(const std::string& content, bool demoMenu)
        : demoMenu(demoMenu),
          meta(content + "/bundles/config/ABConfig.json"),
          economy(ReadEconomy(content + "/bundles/config/MetaConfig.json")),
          sceneFile(content + "/scenes/Boot.scene.json") {}

    // The authored objects of the scene file, then the boot manager and the configuration.
    bool Build(engine::Scene& scene, const std::string& contentServer) {
        bool ok = false;
        const std::string text = ReadText(sceneFile, ok);
        auto doc = ok ? engine::ParseJson(text, sceneFile) : std::nullopt;
        if (!doc || !engine::SceneFile::Populate(scene, *doc)) return false;
        AssignConfig* assign = meta.Populate(scene);
        // The race's, camera's, world visuals' and audio configurations as the content authors them.
        gameConfig.AddTo(*assign);
        assign->publishMetaConfig = [this] {
            online.Publish();
            Meta_Config::instance = economy.get();
            return economy != nullptr;
        };
        if (!contentServer.empty()) assign->gameObject()->GetComponent<GameManager>()->contentServer = contentServer;
        // The download popup asks the same server for the sizes it lacks.
        AssetBundleDownloader::contentServer = contentServer;
        // The stand-alone menu builds its own scene once the boot has granted access.
        if (demoMenu) return true;
        // The meta game's part: menu canvas, splash, popup, spinner, tutorial and controller, with the
        // screens laid out under the same canvas.
        const MetaBootScene::Settings links =
            MetaBootScene::Settings::Load(engine::Application::persistentDataPath() + "/" + kLinksFile);
        MetaBootScene::Populate(scene, links, &screens, screens.Builder());
        return true;
    }

    // The publisher's privacy and terms addresses, kept in the data folder beside the services' settings.
    static constexpr const char* kLinksFile = "links.json";

    bool demoMenu;
    MetaScene meta;
    GameConfigContent gameConfig;
    BootSceneScreens screens;
    std::unique_ptr<Meta_Config> economy;
    OnlineConfiguration online;
    MetaRaceEconomy raceEconomy;
    std::string sceneFile;
    float progress = 0;
    engine::Delegate<void(float)> onProgress{[this](float p) { progress = p; }};
    engine::Scene* scene = nullptr;
    BootHeartbeat* heartbeat = nullptr;
    GameManager* gameManager = nullptr;
    FramePacer pacer;
};

Game::Game(GameOptions options) : options_(std::move(options)) {}

Game::~Game() {
    if (started_) Finish();
}

bool Game::Start() {
    const std::string content = options_.contentDir.empty() ? GAME_CONTENT_DIR : options_.contentDir;
    engine::EngineOptions eo;
    eo.headless = !options_.wantsWindow();
    eo.persistentDataPath = options_.dataDir;
    // The bundles and the language tables come from the built content folder.
    eo.streamingAssetsPath = GAME_CONTENT_OUT;
    engine::Engine::Init(eo);
    started_ = true;
    display_ = GameDisplay::Open(options_);
    Print(display_.FirstLine());
    if (display_.windowed && options_.tilt)
        engine::Input::SetSource(std::make_unique<TiltInput>(std::make_unique<engine::SdlInputSource>()));

    boot_ = std::make_unique<Boot>(content, options_.demoMenu);
    BootHooks::connectionsInitialize = &StaticConnections::Initialize;
    BootHooks::connectionsUnsubscribe = &StaticConnections::Unsubscribe;
    if (options_.demoMenu) {
        // The stand-alone menu in the meta game's place: without the meta game's steps the boot grants access
        // at once, and the menu starts over the loaded catalogue and economy. No meta controller runs, so a
        // demo race's end reaches only the menu's own return.
        BootHooks::metaSplashLoadComplete = [] { DemoMenu::Start(); };
    } else {
        Meta_Manager::InstallBootHooks();
    }
    StartRace::economy = &boot_->raceEconomy;
    // The remote tuning overlay, once remote configuration has read one.
    BootHooks::remoteTuning = []() -> const Remote_ABData* {
        return RemoteConfig_ABConfigLoader::abConfig ? &*RemoteConfig_ABConfigLoader::abConfig : nullptr;
    };
    GameManager::onProgressAction.Add(boot_->onProgress);
    engine::SceneManager::AddBuildScene("Scenes/Meta.scene", [this](engine::Scene& s) {
        return boot_->Build(s, options_.contentServer);
    });

    // The interface's pointers: fingers, the mouse, and the presses of the keys and the automatic road.
    // It lives outside the game's scenes, through every load and unload.
    auto* events = engine::GameObject::Create("EventSystem", engine::SceneManager::DontDestroyOnLoadScene())
                       ->AddComponent<engine::ui::EventSystem>();
    auto source = std::make_unique<GamePointers>();
    pointers_ = source.get();
    events->SetPointerSource(std::move(source));
    keys_ = events->gameObject()->AddComponent<KeyControls>();
    keys_->pointers = pointers_;
    keys_->tiltEmulated = options_.tilt;

    log_ = std::make_unique<RoadLog>(&Print);
    if (options_.autoplay > 0) {
        autoplay_ = std::make_unique<Autoplay>(options_.autoplay, *pointers_, &Print);
        // The consent form and the advertisements are panels with buttons even headless, so the road
        // answers and closes them by pressing, as a player does.
        if (auto* consent = dynamic_cast<engine::sdk::LocalConsent*>(&engine::sdk::Consent::instance()))
            consent->SetShowsPanels(true);
        if (auto* ads = dynamic_cast<engine::sdk::LocalAdMediation*>(&engine::sdk::AdMediation::instance()))
            ads->SetShowsPanels(true);
    }
    if (options_.memoryCheck) memory_ = std::make_unique<RoadMemory>();
    if (!options_.screenshotsDir.empty()) {
        if (display_.windowed) screenshots_ = std::make_unique<Screenshots>(options_.screenshotsDir);
        else Print("screenshots: none headless (the null renderer draws no pictures)");
    }

    wallSeconds_ = 0;
    const auto began = std::chrono::steady_clock::now();
    auto load = SceneLoader_System::LoadSceneAndSetActive(MetaScene::kSceneName);
    engine::Engine::RunUntilComplete(load, 100);
    wallSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (!load.IsCompleted() || load.IsFaulted()) {
        engine::Log::Error("the boot scene did not load");
        return false;
    }
    boot_->scene = engine::SceneManager::GetSceneByName(MetaScene::kSceneName);
    engine::GameObject* manager = boot_->scene ? boot_->scene->FindRoot(MetaScene::kManagerName) : nullptr;
    boot_->heartbeat = manager ? manager->GetComponent<BootHeartbeat>() : nullptr;
    boot_->gameManager = manager ? manager->GetComponent<GameManager>() : nullptr;
    if (display_.windowed && options_.testQuit != GameOptions::TestQuit::None && boot_->scene) {
        auto* quit = engine::GameObject::Create("Quit Controls", boot_->scene)->AddComponent<QuitControls>();
        quit->injected = options_.testQuit == GameOptions::TestQuit::Escape ? QuitControls::Injected::Escape
                                                                             : QuitControls::Injected::Close;
        quit->injectAtFrame = options_.testQuitFrame;
    }
    return true;
}

void Game::Frame() {
    const auto began = std::chrono::steady_clock::now();
    engine::Engine::RunFrame();
    ++frames_;
    log_->Step();
    if (memory_ && log_->races().size() > memory_->races()) Print(memory_->Add(log_->races().back().number));
    if (autoplay_) autoplay_->Step(log_->screen(), log_->races());
    // The road's first tap on a screen says the screen is ready: its picture is taken then as well.
    if (screenshots_) screenshots_->Step(log_->screen(), autoplay_ && autoplay_->tappedThisStep());
    wallSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (display_.windowed) boot_->pacer.Wait(engine::Application::targetFrameRate());
}

bool Game::booted() const { return boot_ && boot_->gameManager && boot_->gameManager->booted(); }

bool Game::Over() const {
    if (engine::Application::quitRequested()) return true;
    if (autoplay_) return autoplay_->done();
    // In a window the game runs until the player leaves it; headless for the frames asked.
    if (display_.windowed && !options_.framesGiven) return false;
    return frames_ >= options_.frames;
}

int Game::Finish() {
    if (!started_) return 1;
    started_ = false;
    const std::string version = engine::Application::version();
    const int ran = boot_ && boot_->heartbeat ? boot_->heartbeat->frames : 0;
    const bool quit = engine::Application::quitRequested();
    const char* ended = autoplay_ && autoplay_->done() && !quit ? "the road was played"
                        : !quit                                ? "its frames ran out"
                        : keys_ && keys_->quitByEscape()       ? "Escape"
                                                               : "the window closed";
    GameManager* gm = boot_ ? boot_->gameManager : nullptr;
    const bool booted = gm && gm->booted();
    const std::string stopped = gm ? gm->stopReason() : std::string();
    if (boot_) GameManager::onProgressAction.Remove(boot_->onProgress);
    std::printf("zorvanti %s: boot at %g%%%s\n", version.c_str(), boot_ ? boot_->progress : 0.0f,
                booted ? ", access granted" : !stopped.empty() ? (", stopped: " + stopped).c_str() : ", still loading");
    engine::Scene* scene = boot_ ? boot_->scene : nullptr;
    std::printf("zorvanti %s: scene '%s' with %d objects ran %d frames (%.2f s of game time) in %.3f s; ended: %s\n",
                version.c_str(), scene ? scene->name().c_str() : "?", scene ? scene->rootCount() : 0, ran,
                engine::Time::time(), wallSeconds_, ended);
    int code = ran > 0 ? 0 : 1;
    if (autoplay_) {
        if (!autoplay_->failure().empty()) std::printf("zorvanti %s: %s\n", version.c_str(), autoplay_->failure().c_str());
        code = autoplay_->succeeded() ? 0 : 1;
    }
    if (memory_) {
        std::printf("zorvanti %s: %s\n", version.c_str(), memory_->Summary().c_str());
        if (const std::string fault = memory_->Fault(); !fault.empty()) {
            std::printf("zorvanti %s: %s\n", version.c_str(), fault.c_str());
            code = 1;
        }
    }
    std::fflush(stdout);
    autoplay_.reset();
    screenshots_.reset();
    memory_.reset();
    log_.reset();
    engine::Engine::Shutdown();
    BootHooks::Reset();
    Meta_Manager::Reset();
    StartRace::economy = nullptr;
    boot_.reset();
    engine::RenderSystem::Shutdown();
    return code;
}

int Game::Run() {
    if (!Start()) {
        Finish();
        return 1;
    }
    while (!Over()) Frame();
    return Finish();
}
