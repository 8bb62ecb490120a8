/*
 * Teaches the asset loaders to build a `BakedLightData` object from JSON bytes. Registration
 * happens during static initialization, through the initializer of `registered`; the lambda runs
 * later, when an asset is loaded, and either returns a filled object or sets `error` and returns
 * null.
 */
#include "toolkit/lighting/BakedLightDataAsset.h"

#include "engine/bundles/AssetLoaders.h"
#include "engine/core/JsonFields.h"

namespace {
const bool registered = (BakedLightDataAsset::RegisterLoader(), true);
}

void BakedLightDataAsset::RegisterLoader() {
    engine::AssetLoaders::Register(
        std::string(BakedLightData::kAssetClass),
        [](const engine::AssetSource& s, std::string& error) -> std::unique_ptr<engine::Object> {
            auto j = engine::ParseJson(s.bytes, "baked-lighting data");
            if (!j || !j->is_object()) {
                error = "baked-lighting data is not a JSON object";
                return nullptr;
            }
            auto data = std::make_unique<BakedLightData>();
            data->SetName(std::string(s.name));
            engine::JsonReadOptions options;
            // A reference such as {"asset": "sky"} is looked up by its name; another shape, or a
            // source without a resolver, gives null. The lambda borrows `s`, so `options` must not
            // outlive this call.
            options.resolveRef = [&s](const engine::Json& v, const engine::FieldType&) -> engine::Object* {
                if (!v.is_object() || !v.contains("asset") || !v["asset"].is_string() || !s.resolve) return nullptr;
                return s.resolve(v["asset"].get<std::string>());
            };
            if (!engine::FromJson(*j, *data, options)) {
                error = "baked-lighting data has a field of the wrong shape";
                return nullptr;
            }
            return data;
        });
}
