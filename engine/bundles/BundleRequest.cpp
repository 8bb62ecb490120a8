/*
 * Fetches one bundle, trying the cache before the network. Get either ends the request at once,
 * for a refused name or a cached copy that opens, or starts a download that Update polls and
 * passes to Finish or Fail. Between calls http_ is held exactly while done_ is false, which is why
 * Update may use it without a null check.
 */
#include "engine/bundles/BundleRequest.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleName.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"

namespace engine {

BundleRequest::~BundleRequest() = default;

std::unique_ptr<BundleRequest> BundleRequest::Get(std::string url, std::string bundleName,
                                                  std::optional<Hash128> hash, size_t maxBytes) {
    std::unique_ptr<BundleRequest> r(new BundleRequest());
    r->name_ = std::move(bundleName);
    r->hash_ = hash;
    if (!BundleName::IsSafe(r->name_)) {
        // The caller still gets a request object, already done and carrying the error, so failures
        // are all reported the same way.
        r->Fail("refused bundle name '" + r->name_ + "'");
        return r;
    }
    if (hash) {
        if (auto cached = BundleCache::Read(r->name_, *hash)) {
            std::string why;
            r->bundle_ = AssetBundle::LoadFromMemory(std::move(*cached), r->name_, &why);
            if (r->bundle_) {
                r->fromCache_ = true;
                r->done_ = true;
                return r;
            }
            // A damaged cached copy is dropped and fetched again.
            Log::Warning("Bundle cache: dropped a damaged copy of '" + r->name_ + "': " + why);
            BundleCache::Remove(r->name_, *hash);
        }
    }
    r->http_ = net::HttpRequest::Get(std::move(url), maxBytes);
    return r;
}

bool BundleRequest::Update() {
    if (done_) return true;
    if (!http_->isDone()) return false;
    if (!http_->error().empty()) {
        Fail(http_->error());
    } else {
        Finish(http_->TakeData());
    }
    // The transfer is dropped once its error or data has been taken; later calls return at the
    // done_ test and never reach it.
    http_.reset();
    return true;
}

float BundleRequest::progress() const {
    if (done_) return 1;
    return http_ ? http_->downloadProgress() : 0;
}

// Sets the outcome from the downloaded bytes. A hash mismatch returns before the cache or the
// archive reader sees them. A failed store does not fail the request: the bundle is still opened
// from memory, and nothing is removed from the cache afterwards.
void BundleRequest::Finish(std::string bytes) {
    done_ = true;
    if (hash_ && Hash128::Of(bytes) != *hash_) {
        error_ = "downloaded bundle does not match its version hash";
        return;
    }
    // The hash vouches for the bytes, so they are cached before the archive takes them over; a copy that
    // still does not open is taken out again.
    bool stored = hash_ && BundleCache::Store(name_, *hash_, bytes);
    std::string why;
    bundle_ = AssetBundle::LoadFromMemory(std::move(bytes), name_, &why);
    if (!bundle_) {
        error_ = "downloaded bundle is damaged: " + why;
        if (stored) BundleCache::Remove(name_, *hash_);
    }
}

void BundleRequest::Fail(std::string error) {
    done_ = true;
    error_ = std::move(error);
}

}  // namespace engine
