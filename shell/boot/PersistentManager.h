#pragma once
// The loading screen's background, kept for the whole run: one instance; it shows a picture drawn at
// random from its list.

#include <vector>

#include "engine/core/Component.h"
#include "engine/bundles/Sprite.h"
#include "engine/ui/Image.h"

class PersistentManager : public engine::Component {
public:
    static inline PersistentManager* instance = nullptr;

    engine::Handle<engine::ui::Image> backgroundUI;
    std::vector<engine::Handle<engine::Sprite>> sprites;

    void Awake() override;
    void OnDestroy() override;
    // `_temp` is what the caller's event carries; the picture does not depend on it.
    void RandomizeLoadingScreen(int _temp);
};
