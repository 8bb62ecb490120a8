/*
 * Holds one settings object for the whole program, filled from a JSON file or left at its
 * defaults, and replaces it whole, so a reference from current() dangles after a successful Load,
 * a Set or a Reset.
 */
#include "engine/sdk/ServiceSettings.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"

namespace engine::sdk {
namespace {
std::unique_ptr<ServiceSettings>& Held() {
    static std::unique_ptr<ServiceSettings> s;
    return s;
}

std::optional<ServiceSettings> ReadFile(const std::string& path, bool quietWhenMissing) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (!quietWhenMissing) Log::Error("services: the settings '" + path + "' cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto doc = ParseJson(text.str(), path);
    ServiceSettings s;
    // The fields go into a local object, so a file that fails half way leaves the settings in use
    // untouched.
    if (!doc || !doc->is_object() || !FromJson(*doc, s)) {
        Log::Error("services: the settings '" + path + "' do not fit; they are not used");
        return std::nullopt;
    }
    return s;
}
}  // namespace

ServiceSettings& ServiceSettings::current() {
    if (!Held()) {
        // A missing or unfit file gives the defaults, which are then kept: the file is not tried
        // again before a Reset.
        auto s = ReadFile(Application::persistentDataPath() + "/" + kFileName, true);
        Held() = std::make_unique<ServiceSettings>(s ? std::move(*s) : ServiceSettings());
    }
    return *Held();
}

bool ServiceSettings::Load(const std::string& path) {
    auto s = ReadFile(path, false);
    if (!s) return false;
    Set(std::move(*s));
    return true;
}

void ServiceSettings::Set(ServiceSettings settings) {
    Held() = std::make_unique<ServiceSettings>(std::move(settings));
}

void ServiceSettings::Reset() {
    Held().reset();
}

}  // namespace engine::sdk
