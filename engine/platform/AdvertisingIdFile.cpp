/*
 * Keeps one random identifier in a text file: a well-formed first line is returned as it stands,
 * and anything else is replaced by a fresh identifier.
 */
#include "engine/platform/AdvertisingIdFile.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"

namespace engine::platform {

bool AdvertisingIdFile::WellFormed(const std::string& id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string AdvertisingIdFile::MakeRandom() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // Counts digits, not characters: the dash before digit 12 lands at index 13, where
        // WellFormed looks for it.
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += "0123456789abcdef"[digit(device)];
    }
    return id;
}

std::string AdvertisingIdFile::ReadOrCreate(const std::string& path) {
    {
        // The inner scope closes the reader before the same path is truncated for writing.
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && WellFormed(id)) return id;
    }
    std::error_code ec;
    // A failure here is left to show as the failed write below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string id = MakeRandom();
    std::ofstream out(path, std::ios::trunc);
    out << id << '\n';
    // Closing flushes the buffer, so the test that follows also catches a late write error.
    out.close();
    if (!out) {
        // The identifier itself is never logged: it would tie the log to the device.
        Log::Warning("Android: the advertising identifier cannot be kept in '" + path + "'");
        return {};
    }
    return id;
}

}  // namespace engine::platform
