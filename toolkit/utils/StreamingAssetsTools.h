#pragma once
// Plain files shipped with the program, beside the content folder.

#include <optional>
#include <string>

class StreamingAssetsTools {
public:
    // The base folder of plain files: the application's streaming-assets folder.
    static std::string Return_StreamingAssetsPath();
    // All bytes of a shipped file given relative to that folder, or none when it cannot be read or the name
    // would leave the folder.
    static std::optional<std::string> Return_FileBytes(const std::string& relativePath);
};
