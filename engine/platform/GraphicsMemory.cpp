#include "engine/platform/GraphicsMemory.h"

#include <filesystem>
#include <fstream>

namespace engine::platform {

int GraphicsMemory::SizeMB() {
    std::error_code ec;
    // Drivers that publish it give the dedicated memory in bytes, one card a folder.
    for (const auto& card : std::filesystem::directory_iterator("/sys/class/drm", ec)) {
        std::ifstream in(card.path() / "device" / "mem_info_vram_total");
        unsigned long long bytes = 0;
        if (in >> bytes && bytes > 0) return static_cast<int>(bytes / (1024 * 1024));
    }
    return 0;
}

}  // namespace engine::platform
