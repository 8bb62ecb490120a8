#pragma once
// Plain files shipped with the program, beside the content folder, and pictures read from them into
// interface images.

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

class StreamingAssetsTools {
public:
    // The base folder of plain files: the application's streaming-assets folder.
    static std::string Return_StreamingAssetsPath();
    // All bytes of a shipped file given relative to that folder, or none when it cannot be read, is larger
    // than any picture we ship, or the name would leave the folder.
    static std::optional<std::string> Return_FileBytes(const std::string& relativePath);
    // Clears the image, then shows the picture (PNG or JPEG) of the shipped file in it. A file that cannot
    // be read or decoded leaves the image cleared, with a warning in the log. The sprite belongs to the
    // image's object and goes with it.
    static void ImageAssign(engine::ui::Image* image, const std::string& relativePath);
    // A sprite showing the whole picture of a file, or none (with a warning) when it is not a picture.
    // It completes in the same call.
    static std::unique_ptr<engine::Sprite> LoadTextureAsync(const std::string& path);
};
