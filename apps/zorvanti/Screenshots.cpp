#include "apps/zorvanti/Screenshots.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "apps/zorvanti/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/RaceHud_References.h"

namespace {

// Every live pressable control with a graphic, in every loaded scene.
std::vector<engine::GameObject*> Controls() {
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
    scenes.push_back(engine::SceneManager::DontDestroyOnLoadScene());
    std::vector<engine::GameObject*> out;
    for (engine::Scene* scene : scenes) {
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>())
                if (Autoplay::Pressable(t->gameObject()) && t->gameObject()->GetComponent<engine::ui::Graphic>() &&
                    t->gameObject()->GetComponent<engine::ui::RectTransform>())
                    out.push_back(t->gameObject());
    }
    return out;
}

bool RaceStarted() {
    RaceHud_References* refs = RaceHud_References::Return_Instance();
    const Canvas_Input* input = refs ? refs->Return_CanvasInput() : nullptr;
    return input && input->raceStart;
}

// Whether the interface's own hit test puts `control` (or something of it) in front at `point`.
bool FrontAt(engine::Vector2 point, engine::GameObject* control) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return false;
    engine::ui::PointerEventData data;
    data.position = point;
    std::vector<engine::ui::RaycastResult> hits;
    events->RaycastAll(data, hits);
    if (hits.empty() || !hits.front().gameObject) return false;
    for (engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
        if (t->gameObject() == control) return true;
    return false;
}

}  // namespace

Screenshots::Screenshots(std::string folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) engine::Log::Error("the screenshots folder '" + folder_ + "' cannot be made: " + error.message());
}

std::string Screenshots::FileName(int index, const std::string& screen) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", index);
    std::string name = number;
    for (unsigned char c : screen)
        if (std::isalnum(c)) name += static_cast<char>(std::tolower(c));
        else if (name.back() != '-') name += '-';
    while (name.back() == '-') name.pop_back();
    return name + ".png";
}

void Screenshots::Step(const std::string& screen, bool roadActed) {
    const float now = engine::Time::unscaledTime();
    if (screen != screen_) {
        screen_ = screen;
        frames_ = 0;
        since_ = now;
        taken_ = actedTaken_ = false;
        // A first picture at once, in case the screen goes before it settles; replaced once it has.
        path_ = folder_ + "/" + FileName(static_cast<int>(files_.size()) + 1, screen_);
        if (Take()) files_.push_back(path_);
    }
    const bool race = screen == "race";
    // The race's picture counts from the start, once the intro is over and the HUD's controls show.
    if (race && !RaceStarted()) {
        frames_ = 0;
        since_ = now;
    }
    ++frames_;
    const bool settled = frames_ >= 2 && (frames_ >= (race ? kRaceSettleFrames : kSettleFrames) ||
                                          now - since_ >= (race ? kRaceSettleSeconds : kSettleSeconds));
    // The road acts once the screen is ready for it (a prompt that comes late, buttons that open): the
    // picture of that moment replaces the settled one. The race's first taps come during its intro.
    if (roadActed && !race && !actedTaken_) {
        actedTaken_ = taken_ = true;
        Take();
        return;
    }
    if (taken_ || !settled) return;
    taken_ = true;
    Take();
}

bool Screenshots::Take() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    std::vector<uint8_t> rgba = engine::RenderSystem::ReadTarget(nullptr, 0, 0, w, h);
    if (rgba.size() != static_cast<size_t>(w) * h * 4) {
        engine::Log::Error("the picture of the screen '" + screen_ + "' could not be read");
        return false;
    }
    // What the interface blends leaves the screen's alpha below one in places, yet a window shows every pixel
    // whole: so does the picture.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    engine::Texture2D picture(w, h);
    picture.SetPixels32(std::move(rgba));
    const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(picture);
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        engine::Log::Error("the picture '" + path_ + "' could not be written");
        return false;
    }
    WriteControls(path_.substr(0, path_.size() - 4) + ".txt", h);
    return true;
}

void Screenshots::WriteControls(const std::string& path, int height) {
    std::ofstream out(path, std::ios::binary);
    engine::ui::Canvas::ForceUpdateCanvases();
    for (engine::GameObject* go : Controls()) {
        const auto* graphic = go->GetComponent<engine::ui::Graphic>();
        engine::Vector3 c[4];
        go->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(c);
        const engine::Color drawn = graphic->drawnColor();
        const bool hit = FrontAt({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2}, go);
        char line[160];
        // Picture rows run from the top; the interface's from the bottom.
        std::snprintf(line, sizeof line, "\t%.0f %.0f %.0f %.0f\t%.3f %.3f %.3f %.3f\t%d\t%d\n", c[0].x,
                      height - c[2].y, c[2].x, height - c[0].y, drawn.r, drawn.g, drawn.b, drawn.a,
                      graphic->mainTexture() == nullptr, hit);
        out << go->name() << line;
    }
    if (!out) engine::Log::Error("the controls of the picture '" + path + "' could not be written");
}
