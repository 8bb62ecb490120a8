/*
 * Reads whole files into memory and turns pictures into sprites for interface images. Names
 * relative to the streaming-assets folder are checked as text before they are joined to it, and
 * then one bounded reader does the file access. For an image, the decoded sprite is handed to a
 * keeper component on the image's own object, which owns it while the image only points at it.
 */
#include "toolkit/utils/StreamingAssetsTools.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/bundles/Sprite.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "toolkit/utils/StreamingAssetsSprite.h"

namespace {

// A picture of the largest size a texture takes, stored without any compression, is smaller than this.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{80} << 20;

// Any ".." is refused, even inside a name such as "a..b.png", and so is an empty name or a leading
// slash.
bool StaysInsideTheFolder(const std::string& relative) {
    return !relative.empty() && relative[0] != '/' && relative.find("..") == std::string::npos;
}

std::optional<std::string> ReadAll(const std::string& path) {
    // With the error code, a missing file is reported through `ec` instead of an exception.
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    // The size is tested before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A short read counts as failure, so callers never get a partly filled buffer.
    if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
    return bytes;
}

}  // namespace

std::string StreamingAssetsTools::Return_StreamingAssetsPath() {
    return engine::Application::streamingAssetsPath();
}

std::optional<std::string> StreamingAssetsTools::Return_FileBytes(const std::string& relative) {
    if (!StaysInsideTheFolder(relative)) return std::nullopt;
    return ReadAll(Return_StreamingAssetsPath() + "/" + relative);
}

// The path is used as given; ImageAssign checks the relative name before building it.
std::unique_ptr<engine::Sprite> StreamingAssetsTools::LoadTextureAsync(const std::string& path) {
    auto bytes = ReadAll(path);
    if (!bytes) {
        engine::Log::Warning("Picture file '" + path + "' could not be read");
        return nullptr;
    }
    std::string name = std::filesystem::path(path).stem().string();
    auto texture = std::make_unique<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false, name);
    if (!engine::ImageConversion::LoadImage(*texture, std::vector<uint8_t>(bytes->begin(), bytes->end()))) {
        engine::Log::Warning("Picture file '" + path + "' is not a PNG or JPEG picture");
        return nullptr;
    }
    texture->Apply();
    return std::make_unique<engine::Sprite>(std::move(name), std::move(texture));
}

void StreamingAssetsTools::ImageAssign(engine::ui::Image* image, const std::string& relativePath) {
    if (!image) return;
    // Clearing comes first so that each early return below leaves no old picture showing, and the
    // image has let go of the old sprite before Keep destroys it.
    image->SetSprite(nullptr);
    if (!StaysInsideTheFolder(relativePath)) {
        engine::Log::Warning("Picture file '" + relativePath + "' refused: it would leave the shipped files");
        return;
    }
    auto sprite = LoadTextureAsync(Return_StreamingAssetsPath() + "/" + relativePath);
    if (!sprite) return;
    // An existing keeper is reused, so repeated assignments replace its sprite instead of piling
    // up components.
    auto* keeper = image->gameObject()->GetComponent<StreamingAssetsSprite>();
    if (!keeper) keeper = image->gameObject()->AddComponent<StreamingAssetsSprite>();
    image->SetSprite(keeper->Keep(std::move(sprite)));
}
