#pragma once
// Writes the race's sound bundles as bundle source folders for the content builder: one folder per bundle
// (named after the bundle, blanks and signs turned into dashes) with its "bundle.json" and one WAV file
// per clip. The same program always writes the same bytes.
#include <string>

class RaceAudioBundleSources {
public:
    // False, with the reason, when a folder or a file cannot be written.
    static bool Write(const std::string& outFolder, std::string& error);
    static std::string FolderName(const std::string& bundleName);
};
