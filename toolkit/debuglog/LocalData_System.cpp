#include "toolkit/debuglog/LocalData_System.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Application.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
constexpr std::string_view kSystem = "Local Data";
// Saved records are a few kilobytes; anything far larger is not one of ours and is not read into memory.
constexpr uintmax_t kMaxFileSize = 64u << 20;

void Note(std::string_view text) {
    DebugLog_System::DebugLog(kSystem, text, DebugLog_System::DebugLogType::Normal);
}

std::string FullPath(const std::string& name) {
    return engine::Application::persistentDataPath() + "/" + name;
}

std::vector<std::string> Split(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t slash = name.find('/', start);
        parts.push_back(name.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

// A file name stays inside the persistent data folder: no absolute name and no ".." folder.
bool StaysInside(const std::vector<std::string>& parts) {
    if (parts.empty() || parts.front().empty() || parts.back().empty()) return false;
    for (auto& p : parts)
        if (p == "..") return false;
    return true;
}

// Writes the whole buffer to a new file at `path`; on failure, what went wrong.
std::string WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing without an error is a full disk too.
            std::string why = n < 0 ? std::strerror(errno) : std::strerror(ENOSPC);
            ::close(fd);
            return why;
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file.
    if (::fsync(fd) != 0) {
        std::string why = std::strerror(errno);
        ::close(fd);
        return why;
    }
    return ::close(fd) == 0 ? std::string() : std::strerror(errno);
}

// Writes the record to a temporary file beside the target and renames it over the target, so that a save cut
// short leaves the previous file whole. Empty when the file was written, else what failed.
std::string SaveFile(engine::FieldRef record, const std::string& name) {
    std::vector<std::string> parts = Split(name);
    if (!StaysInside(parts)) return "the name does not stay inside the data folder";
    const std::string& root = engine::Application::persistentDataPath();
    std::error_code ec;
    if (!LocalData_System::Prepare_DataFolder()) return "the data folder " + root + " is missing";
    std::string folder = root;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        folder += "/" + parts[i];
        LocalData_System::Return_DirectoryInfo(folder);
        if (!std::filesystem::is_directory(folder, ec)) return "the folder " + folder + " cannot be made";
    }
    auto bytes = engine::NrbfWriter::Write(record);
    if (!bytes) return "the record cannot be written in the file format";
    std::string path = FullPath(name);
    std::string temporary = LocalData_System::Return_TemporaryPath(path);
    if (std::string why = WriteWhole(temporary, *bytes); !why.empty()) {
        ::unlink(temporary.c_str());
        return why;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temporary.c_str());
        return why;
    }
    return {};
}

std::optional<engine::NrbfRecord> ReadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileSize) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return engine::NrbfReader::Read(bytes);
}
}  // namespace

bool LocalData_System::Save_Local(engine::FieldRef _localData, const std::string& _localFileName) {
    if (std::string why = SaveFile(_localData, _localFileName); !why.empty()) {
        DebugLog_System::DebugLog(kSystem, "Local Save failed: " + _localFileName + ": " + why,
                                  DebugLog_System::DebugLogType::Error);
        return false;
    }
    Note("Local Save.");
    return true;
}

std::optional<engine::NrbfRecord> LocalData_System::Load_LocalRecord(const std::string& _localFileName,
                                                                     engine::NrbfRegistry::Factory _classType,
                                                                     bool _createIfNull) {
    std::vector<std::string> parts = Split(_localFileName);
    std::string path = FullPath(_localFileName);
    if (StaysInside(parts)) {
        if (auto record = ReadFile(path)) {
            Note("Local Load.");
            return record;
        }
    }
    if (!_createIfNull) return std::nullopt;
    std::error_code ec;
    if (StaysInside(parts) && std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    Note("New Save Data Created.");
    engine::NrbfRecord record = _classType();
    Save_Local(record.ref(), _localFileName);
    return record;
}

bool LocalData_System::Prepare_DataFolder() {
    // The data folder this run has made or found; a different one (a test's, a new --data) is made afresh.
    static std::string prepared;
    const std::string& root = engine::Application::persistentDataPath();
    std::error_code ec;
    if (root != prepared) {
        std::filesystem::create_directories(root, ec);
        if (std::filesystem::is_directory(root, ec)) prepared = root;
    }
    return std::filesystem::is_directory(root, ec);
}

std::filesystem::path LocalData_System::Return_DirectoryInfo(const std::string& _targetDirectory) {
    std::error_code ec;
    if (!std::filesystem::is_directory(_targetDirectory, ec))
        std::filesystem::create_directory(_targetDirectory, ec);
    return std::filesystem::path(_targetDirectory);
}
