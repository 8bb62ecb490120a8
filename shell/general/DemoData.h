#pragma once
// The stand-alone menu's choice, kept in "demo.dat": the player's car, its element colour and whether it is
// the evolved car.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

class DemoData {
public:
    static constexpr std::string_view kClassName = "Game.General.DemoData";
    static constexpr std::string_view kModuleName = "Game.General";
    static constexpr const char* kFileName = "demo.dat";

    static inline std::unique_ptr<DemoData> instance;

    std::string playerCar = "feributef8";
    std::string carElement = "red";
    bool carEvolved = false;

    // Reads the file into `instance`; a missing, unreadable or foreign file becomes a new record.
    static void Load();
    // Writes `instance`; false (logged) when the file could not be written.
    static bool Save();

    // Where the chosen car stands in the catalogue; 0 when it is not there.
    int Return_SelectedCarIndexInGarage() const;

    void Fields(engine::FieldVisitor& v) {
        v("playerCar", playerCar);
        v("carElement", carElement);
        v("carEvolved", carEvolved);
    }
};
