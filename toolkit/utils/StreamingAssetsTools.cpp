#include "toolkit/utils/StreamingAssetsTools.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"

std::string StreamingAssetsTools::Return_StreamingAssetsPath() { return engine::Application::streamingAssetsPath(); }

std::optional<std::string> StreamingAssetsTools::Return_FileBytes(const std::string& relative) {
    if (relative.empty() || relative[0] == '/' || relative.find("..") != std::string::npos) return std::nullopt;
    std::ifstream in(Return_StreamingAssetsPath() + "/" + relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
