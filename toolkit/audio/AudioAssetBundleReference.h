#pragma once
// Names one clip inside a content bundle: the asset's name and the bundle's name.

#include <string>

#include "engine/core/Fields.h"

class AudioAssetBundleReference {
public:
    std::string assetReference;
    std::string assetBundleName = "general";

    void Fields(engine::FieldVisitor& v) {
        v("assetReference", assetReference);
        v("assetBundleName", assetBundleName);
    }
};
