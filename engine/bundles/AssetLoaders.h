#pragma once
// Turns the bytes of one bundle asset into an object, chosen by the asset's class name. The engine's own
// kinds are built in; other modules add theirs (audio clips, configuration assets) with Register.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/bundles/AssetClass.h"
#include "engine/core/Object.h"

namespace engine {

struct AssetSource {
    std::string_view name;
    std::string_view className;
    std::string_view bytes;
    // Another asset of the same bundle by name, for references inside templates; none when absent.
    std::function<Object*(std::string_view name)> resolve;
};

class AssetLoaders {
public:
    // Makes the object; none, with the reason in `error`, when the bytes do not fit the kind.
    using Loader = std::function<std::unique_ptr<Object>(const AssetSource& source, std::string& error)>;

    // Adds or replaces the loader of a class name.
    static void Register(std::string className, Loader loader);
    // The loader of a class name, or none.
    static const Loader* Find(std::string_view className);
};

}  // namespace engine
