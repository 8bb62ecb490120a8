#pragma once
// Facts about the running program: its names and version, its folders, its frame-rate target and focus.

#include <string>

namespace engine {

class Application {
public:
    static const std::string& companyName();
    static const std::string& productName();
    static const std::string& version();
    static const std::string& identifier();
    // Where the game keeps its files: $XDG_DATA_HOME (or ~/.local/share) / company / product, unless set.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Read-only files shipped beside the program (content and plain assets).
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isEditor();
    static bool isFocused();
    static void SetFocused(bool focused);
    static std::string platform() { return "Android"; }
    static bool headless();
    static void SetHeadless(bool headless);
    static void Quit();
    static bool quitRequested();
    static void ClearQuit();
    // Logs the address; with a desktop (not headless) hands it to the desktop's opener (UrlOpener).
    static void OpenURL(const std::string& url);
    // The device's memory in megabytes.
    static int systemMemorySize();
    // Makes `systemMemorySize` report `megabytes` (a test's device); 0 or less reports the machine's own.
    static void SetSystemMemorySizeOverride(int megabytes);
};

}  // namespace engine
