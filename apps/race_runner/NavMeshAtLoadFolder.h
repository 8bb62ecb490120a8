#pragma once
// A local bundle folder whose worlds' gameplay bundles are as the content build made them before the race
// load was cut: the navigation mesh as its road triangles (its source, as JSON) in place of the mesh the
// content build baked, so a race loaded from it builds its drivers' mesh at load; and, when asked, every
// track switched on in the scene, so the physics builds the road colliders of all of them. Every other
// bundle is the original folder's, linked. The load benchmark and the same-seed tests race on it beside
// the built folder.
#include <string>

// What of the bundles is as before.
struct BundlesAsBefore {
    bool meshAtLoad = true;  // the mesh's road triangles instead of the baked mesh
    bool tracksOn = true;    // the scene's tracks switched on
};

class NavMeshAtLoadFolder {
public:
    // Makes `to` from the bundle folder `from`, the road triangles generated from the world sources in
    // `worldSources`; the reason when it cannot.
    static std::string Make(const std::string& from, const std::string& to, const std::string& worldSources,
                            BundlesAsBefore before = {});
};
