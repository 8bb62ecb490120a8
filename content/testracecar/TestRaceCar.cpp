/*
 * Builds the race car by writing the physics car's template out as scene text, renaming its
 * controller type there and reading the result back as a new template. The draft box and zone
 * detector are then added and wired to the controller that was read back.
 */
#include "content/testracecar/TestRaceCar.h"

#include "content/testcar/TestCar.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "race/gameplay/KestriZoneToBrakeZone.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"

std::unique_ptr<engine::GameObject> TestRaceCar::BuildTemplate() {
    // The physics car's controller is swapped for the race car by name in its scene text.
    std::string text = engine::SceneFile::WriteObject(*TestCar::BuildTemplate("RaceCar")).dump();
    // The quotes belong to the search text, so a longer type name that merely ends in the same
    // words is left alone.
    const std::string from = "\"CarGameplay_Controller\"", to = "\"RaceGameplayCar_Controller\"";
    // The search resumes after the inserted name, so replaced text is not scanned again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    std::unique_ptr<engine::GameObject> t = engine::SceneFile::ReadTemplate(engine::Json::parse(text));
    auto* car = t->GetComponent<RaceGameplayCar_Controller>();

    auto pivot = engine::GameObject::CreateDetached("Draft");
    engine::GameObject* draft = pivot.get();
    t->transform()->Attach(std::move(pivot));
    draft->transform()->SetLocalPosition({0, 0.6f, -2.3f});
    auto* box = draft->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    car->carSectionDraft.draftPivot = draft;
    car->carSectionDraft.carPivot = t->transform();
    car->carSectionDraft.rigidBody = car->rigid;
    car->carSectionDraft.draftCol = box;

    auto* zones = t->AddComponent<KestriZoneToBrakeZone>();
    zones->gameplayCar = car;
    car->kestrixDetector = zones;
    return t;
}
