#pragma once
// Scene description files and templates. A scene file is JSON:
//
//   { "objects": [ <object>, ... ] }
//   <object> = { "name": "Car", "active": true, "layer": 7, "tag": "Untagged",
//                "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or [x, y, z, w],
//                "scale": [x, y, z],
//                "components": [ { "type": "RegisteredName", "enabled": true, <fields by name> }, ... ],
//                "children": [ <object>, ... ] }
//
// A field that references an object of the same file is { "ref": "Root/Child" } (a path of names from a
// root), with "component": "RegisteredName" (and "index" for the n-th of that class) to reach a component.
// A field that references an asset is { "asset": "name" }, resolved through the read options.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/JsonFields.h"

namespace engine {

class GameObject;
class Scene;

namespace SceneFile {

struct ReadOptions {
    // Finds an asset by name for a reference field of the given type; none leaves the field empty.
    std::function<Object*(std::string_view name, const FieldType& type)> resolveAsset;
};

// Builds the objects of `doc` into `scene` (roots in order). False, with log lines, on a malformed file; the
// objects built before the fault stay.
bool Populate(Scene& scene, const Json& doc, const ReadOptions& options = {});
// One object tree, outside any scene: a template for Instantiate.
std::unique_ptr<GameObject> ReadTemplate(const Json& object, const ReadOptions& options = {});

Json WriteObject(const GameObject& object);
Json WriteScene(const Scene& scene);

// Adds a scene file to the build list under `scenePath`; the file is read each time the scene loads.
void AddBuildSceneFile(const std::string& scenePath, const std::string& filePath,
                       const ReadOptions& options = {});
// Adds a scene held in memory (for example from a bundle) as a scene source under `scenePath`.
void AddSceneDocument(const std::string& scenePath, Json doc, const ReadOptions& options = {});

}  // namespace SceneFile
}  // namespace engine
