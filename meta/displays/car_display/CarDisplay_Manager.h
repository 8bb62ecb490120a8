#pragma once
// Shows one car outside races (garage, crash tutorial, car unlock): loads the car's bundles, borrows its
// model and a mirrored floor reflection from the object pool, dresses them with the element's colours, the
// evolution look, lights and steered front wheels, and keeps a small suspension bounce that a tap restarts.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace engine {
class Transform;
}
class CarVisualsModel_Controller;
class GameObjectPool_Entity;

class CarDisplay_Manager : public engine::Component {
public:
    using ColorProvider = std::optional<std::vector<engine::Color>>(const std::string&, const std::string&);

    static constexpr float FRONT_WHEEL_ROTATION = 30;
    // Time after an accepted tap before another one restarts the bounce.
    static constexpr float SUSPENTION_TAP_DELAY = 0.4f;
    static constexpr const char* CAR_GENERAL_BUNDLE = "car - $general";
    static constexpr const char* CAR_BUNDLE_PREFIX = "car - ";

    engine::Handle<engine::Transform> carContainer;
    bool haveReflection = true;
    bool rotateFrontWheels = true;
    engine::Vector3 rotation{0, 0, 0};
    float gomiBonusY = 0;

    std::string currentCarName, currentElement;
    engine::Handle<GameObjectPool_Entity> modelEntity, modelReflectionEntity;
    engine::Handle<CarVisualsModel_Controller> model, modelReflection;
    float suspentionTimer = 0;
    bool loading = false;
    engine::Event<> stepAction;
    engine::Event<> onCarReadyAction;

    // Bundles some display is loading right now, shared by all displays.
    static inline std::vector<std::string> bundlesLoading;
    // The body colours of a car's element; set by the global wiring to the car catalogue's lookup.
    static inline engine::Func<ColorProvider> Return_ElementColor;

    void AssignCar(std::string _car, std::string _element, bool _blocked, bool _evo, bool _multipleUnlock);
    // Shows the car; an empty name empties the display. Of two overlapping assignments the newer one wins:
    // the older one stops where it stands. A car whose template or pool cannot be had is logged and ends
    // the assignment with the display empty and `loading` cleared.
    engine::Task<void> AssignCarAsync(std::string _car, std::string _element, bool _blocked, bool _evo,
                                      bool _multipleUnlock);
    void Evolve();
    void StartSuspention();
    void StartSuspention(CarVisualsModel_Controller* _model);
    void Burn();
    void UnBurn();
    void SendCurrentCarBack();

    const std::string& Return_CurrentCarName() const { return currentCarName; }
    CarVisualsModel_Controller* Return_Model() const;
    bool Return_Loading() const { return loading; }

    void Step();
    void SuspentionTap_Step();

    // One bundle loaded once however many displays ask for it at the same time.
    static engine::Task<void> LoadBundle(std::string _bundleName);

    void Fields(engine::FieldVisitor& v) override;
    void Update() override { Step(); }
    void OnEnable() override;
    void OnDisable() override { SendCurrentCarBack(); }
    void OnDestroy() override { SendCurrentCarBack(); }

private:
    void Dress(CarVisualsModel_Controller* _copy, bool _blocked, bool _evo, bool _multipleUnlock, bool _changed);
    void Place(CarVisualsModel_Controller* _copy, bool _reflection);
    // Tops the car's pool up to what one display takes; false when the car has no template.
    engine::Task<bool> FillPool(const std::string& _car, GameObjectPool_Entity* _template);

    // Counts assignments, so that an older one that wakes up after a newer one started gives way.
    int assignment_ = 0;
};
