#include "apps/zorvanti/Screenshots.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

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

void Screenshots::Step(const std::string& screen) {
    const float now = engine::Time::unscaledTime();
    if (screen != screen_) {
        screen_ = screen;
        frames_ = 0;
        since_ = now;
        taken_ = false;
    }
    const bool race = screen == "race";
    ++frames_;
    const bool settled = frames_ >= 2 && (frames_ >= (race ? kRaceSettleFrames : kSettleFrames) ||
                                          now - since_ >= (race ? kRaceSettleSeconds : kSettleSeconds));
    if (taken_ || !settled) return;
    taken_ = true;
    Take();
}

void Screenshots::Take() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    std::vector<uint8_t> rgba = engine::RenderSystem::ReadTarget(nullptr, 0, 0, w, h);
    if (rgba.size() != static_cast<size_t>(w) * h * 4) {
        engine::Log::Error("the picture of the screen '" + screen_ + "' could not be read");
        return;
    }
    engine::Texture2D picture(w, h);
    picture.SetPixels32(std::move(rgba));
    const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(picture);
    const std::string path = folder_ + "/" + FileName(static_cast<int>(files_.size()) + 1, screen_);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        engine::Log::Error("the picture '" + path + "' could not be written");
        return;
    }
    files_.push_back(path);
}
