#pragma once
// Test fixtures for the bundle tools: bundles written into the application's own folder, a content
// server folder (bundles, manifest bundle, boot file) served by the content server on a free loopback
// port, and a frame loop that runs a task until it ends or a few seconds pass.

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "apps/content_server/ContentServer.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/Hash128.h"
#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "tests/support/TestSupport.h"

namespace testing_support {

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// A bundle of a few text assets named after `tag`.
std::string TextBundle(const std::string& tag, int assets = 2);

// The server side: "<root>/bundles/Android/<name>", the manifest bundle and the boot file.
class ServerFolder {
public:
    explicit ServerFolder(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    void AddBundle(const std::string& name, const std::string& bytes);
    // Writes the manifest bundle (as "AssetBundles" and "Android") and the boot file.
    void Publish(const std::vector<std::string>& initial, const std::string& url = "{{server}}/bundles");
    static std::string BootPath() { return "/dalvo-qmvd/Zorvanti/Prod/R140.Android.json"; }
    static std::string BundlePath(const std::string& name) { return "/bundles/Android/" + name; }
    std::string ManifestBytes() const;
    std::vector<std::string> names() const;

private:
    std::string root_;
    std::map<std::string, std::string> bundles_;
};

// Runs frames (with short real pauses, for the network) until the task ends; whether it ended.
template <class T>
bool RunTask(const engine::Task<T>& task, int ms = 8000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
        engine::Engine::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return task.IsCompleted();
}

}  // namespace testing_support
