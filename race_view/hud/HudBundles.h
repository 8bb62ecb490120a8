#pragma once
// The HUD's bundles and the scenes made from them: the kept HUD scene (and the crash tutorial's scene)
// draw with the objects of their bundle, so a bundle stays loaded while its scene is, and is released when
// that scene is unloaded.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

class HudBundles {
public:
    // Of these HUD bundles, the ones whose scene is not loaded: those a race may drop.
    static std::vector<std::string> Return_Droppable(const std::vector<std::string>& names);
    // From now on the unload of a HUD scene releases its bundle (once connected, later calls change nothing).
    static void ReleaseWithScenes();

private:
    static void OnSceneUnloaded(engine::Scene* scene);
};
