#pragma once
// A local bundle folder whose worlds' gameplay bundles carry their road triangles (the navigation mesh's
// source, as JSON) in place of the mesh the content build baked, as the bundles were before the bake: a race
// loaded from it builds its drivers' mesh at load. Every other bundle is the original folder's, linked.
// The load benchmark and the same-seed tests race on it beside the built folder.
#include <string>

class NavMeshAtLoadFolder {
public:
    // Makes `to` from the bundle folder `from`, the road triangles generated from the world sources in
    // `worldSources`; the reason when it cannot.
    static std::string Make(const std::string& from, const std::string& to, const std::string& worldSources);
};
