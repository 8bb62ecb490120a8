#pragma once
// How the race finds the presentation's managers: each is created by the name it is registered under as a
// `RaceManager_Section` and handed out through its own interface. A missing name gives none quietly (the
// presentation is not in this build, which is the same as switched off); a registered class without the
// interface gives none with an error line, so a wrongly registered manager is left out instead of being
// called through a bad cast.
//
// The per-car parts reach the spawner the same way the rest of the presentation does, through holders the
// presentation fills: the visual-car and sound-rig templates through `IRaceVisualsCar_Config` and
// `IRaceAudioCar_Config` (the rig is pooled), the HUD marker's template through the race configuration, the
// camera proxy on the car template itself (`IRaceCameraCar_Controller`), the minimap icon from
// `IMinimapManager::icons`, and the model and effects as the car visuals' own classes. The spawner stores
// each in the car hub's field of that interface and registers it with its manager
// (`Add_AllVisualCars`, `Add_AllAudioCars`, `Add_AllHudCars`, `Add_AllCameraCars`).
#include <memory>
#include <string>

#include "race/presentation/RaceManager_Section.h"

class RacePresentation {
public:
    // The object registered under `name`, or none.
    static std::unique_ptr<RaceManager_Section> Create(const std::string& name);

    // The object registered under `name` when it has the interface `I`, else none.
    template <class I>
    static std::unique_ptr<I> Create_As(const std::string& name) {
        std::unique_ptr<RaceManager_Section> made = Create(name);
        if (!made) return nullptr;
        if (I* typed = dynamic_cast<I*>(made.get())) {
            made.release();
            return std::unique_ptr<I>(typed);
        }
        Log_WrongInterface(name);
        return nullptr;
    }

private:
    static void Log_WrongInterface(const std::string& name);
};
