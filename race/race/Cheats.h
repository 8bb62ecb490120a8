#pragma once
// Developer view switches: show or hide groups of render layers (world and car gizmos and visuals) on the
// race camera, and hand control to the next or previous car.
namespace engine {
class Camera;
}

class Cheats {
public:
    static inline bool worldGizmosState = false;
    static inline bool carGizmosState = false;
    static inline bool worldVisualState = false;
    static inline bool carVisualState = false;

    static void Initialize(bool worldEnabled, bool carEnabled);
    static void ViewGizmosWorldState(bool state);
    static void ViewVisualWorldState(bool state);
    static void ViewGizmosCarState(bool state);
    static void ViewVisualCarState(bool state);
    static void ViewLayerState(bool state, int layer);
    static void CameraLayer(engine::Camera* camera, bool state, int layer);
    static void Change_UserCar(bool forward);
};
