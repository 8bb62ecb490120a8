#pragma once
// One bundle fetched through the cache: with a version hash a cached copy is opened without any network
// request, otherwise the bundle is downloaded, checked against the hash, opened and (with a hash) stored
// in the cache. Without a hash it is downloaded every time and never cached. A download larger than the
// size the caller expects is refused before it is kept. Polled each frame.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/bundles/Hash128.h"

namespace engine {

namespace net {
class HttpRequest;
}
class AssetBundle;

class BundleRequest {
public:
    // `maxBytes` (0: the network settings' limit) is the largest download accepted.
    static std::unique_ptr<BundleRequest> Get(std::string url, std::string bundleName,
                                              std::optional<Hash128> hash, size_t maxBytes = 0);
    ~BundleRequest();

    // Advances the request; whether it is done.
    bool Update();
    bool isDone() const { return done_; }
    float progress() const;
    // Empty on success.
    const std::string& error() const { return error_; }
    // The opened bundle on success, else none.
    AssetBundle* bundle() const { return bundle_; }
    bool fromCache() const { return fromCache_; }

private:
    BundleRequest() = default;
    void Finish(std::string bytes);
    void Fail(std::string error);

    std::string name_;
    std::optional<Hash128> hash_;
    std::unique_ptr<net::HttpRequest> http_;
    AssetBundle* bundle_ = nullptr;
    std::string error_;
    bool done_ = false;
    bool fromCache_ = false;
};

}  // namespace engine
