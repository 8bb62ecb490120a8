/*
 * Leads the player from stage to car to game mode, with climate as a side step, and ends in a race
 * request handed to the manager. Each step stores its choice in this component or in DemoData and
 * asks for the next page through a static event, so it doesn't open pages itself. Pages refresh
 * their contents from that stored state when they open. The automatic walk calls the same steps
 * with timed pauses, and Play reads the toggles, mode and climate only at the end.
 */
#include "meta/demo/TrackSelect_Manager_Demo.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/TypeRegistry.h"
#include "shell/general/DemoData.h"
#include "shell/general/SettingsData.h"
#include "shell/general/Sprites_Config.h"
#include "toolkit/debuglog/DebugLog_System.h"

ENGINE_REGISTER(engine::Component, TrackSelect_Manager_Demo)

namespace {
constexpr const char* kSystem = "Demo Track Select";

// Waits in game time, as the automatic walk does between its steps.
engine::Task<void> WaitGameSeconds(float seconds) {
    // Whole frames are counted, so a wait can overshoot: 0.15 seconds at 0.06 per frame ends after
    // three frames, at 0.18. Zero seconds returns without waiting a frame.
    float waited = 0;
    while (waited < seconds) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
}
}  // namespace

void TrackSelect_Manager_Demo::Fields(engine::FieldVisitor& v) {
    v("manager", manager);
    v("stageSelect", stageSelect);
    v("carSelect", carSelect);
    v("ambientSelect", ambientSelect);
    v("gameModeSelect", gameModeSelect);
    v("sunnyButton", sunnyButton);
    v("nightButton", nightButton);
    v("sunsetButton", sunsetButton);
    v("rainyButton", rainyButton);
    v("cloudyButton", cloudyButton);
    v("fogButton", fogButton);
    v("listView", listView);
    v("mirrorToggle", mirrorToggle);
    v("inverseToggle", inverseToggle);
    v("assistanceSlider", assistanceSlider);
    v("playButton", playButton);
    v("feedbackText", feedbackText);
    v("fireElementImage", fireElementImage);
    v("blueElementImage", blueElementImage);
    v("greenElementImage", greenElementImage);
    v("darkElementImage", darkElementImage);
    v("lightElementImage", lightElementImage);
    v("evoImage", evoImage);
    v("selectedTrackImage", selectedTrackImage);
    v("selectedCarImage", selectedCarImage);
    v("trackSelectData", trackSelectData);
    v("selectedWorld", selectedWorld);
    v("selectedTrack", selectedTrack);
    v("gameMode", gameMode);
    v("climate", climate);
}

void TrackSelect_Manager_Demo::Subscribe(bool _on) {
    onCarChangeAction.Connect(_on, {this, &TrackSelect_Manager_Demo::OnCarChange});
    onSelectStageAction.Connect(_on, {this, &TrackSelect_Manager_Demo::Call_SelectStage});
}

void TrackSelect_Manager_Demo::OnEnable() {
    // Disconnecting first means a repeated enable can't leave two subscriptions, which would run
    // each handler twice.
    Subscribe(false);
    Subscribe(true);
    const std::pair<Menu_Page*, void (TrackSelect_Manager_Demo::*)()> pages[] = {
        {stageSelect.get(), &TrackSelect_Manager_Demo::UpdateUI_StagePage},
        {carSelect.get(), &TrackSelect_Manager_Demo::UpdateUI_CarPage},
        {gameModeSelect.get(), &TrackSelect_Manager_Demo::UpdateUI_GameModePage}};
    for (const auto& [page, refresh] : pages)
        if (page) {
            // The same remove-then-add rule holds for the pages, so each opening refreshes its
            // page once.
            page->onOpenPage.Remove({this, refresh});
            page->onOpenPage.Add({this, refresh});
        }
    if (automaticAI) AutomaticSelection();
}

// The events are static and outlive this component, so it must leave them when disabled as well as
// when destroyed.
void TrackSelect_Manager_Demo::OnDisable() { Subscribe(false); }
void TrackSelect_Manager_Demo::OnDestroy() { Subscribe(false); }

void TrackSelect_Manager_Demo::Summon(Menu_Page* _page) {
    if (_page) onSummonMenuPageAction.Invoke(_page);
}

// The choice is stored before the car page is asked for. The saved colour and evolution are then
// sent out again, so the markers and the listeners agree with DemoData.
void TrackSelect_Manager_Demo::Call_SelectStage(const std::string& _world, int _track) {
    selectedWorld = _world;
    selectedTrack = _track;
    Summon(carSelect.get());
    if (!DemoData::instance) return;
    Set_Element(DemoData::instance->carElement);
    Set_Evo(DemoData::instance->carEvolved);
}

void TrackSelect_Manager_Demo::Set_Element(const std::string& _element) {
    if (DemoData::instance) {
        // Call_SelectStage passes this very string in by reference, so the assignment may be to
        // itself, which std::string allows.
        DemoData::instance->carElement = _element;
        DemoData::Save();
    }
    const std::pair<engine::ui::Image*, const char*> markers[] = {{fireElementImage.get(), "red"},
                                                                  {blueElementImage.get(), "blue"},
                                                                  {greenElementImage.get(), "green"},
                                                                  {darkElementImage.get(), "dark"},
                                                                  {lightElementImage.get(), "light"}};
    // At most one colour's marker stays lit; a name outside the five turns them all off.
    for (const auto& [image, element] : markers)
        if (image) image->SetEnabled(_element == element);
    onSelectCarElementAction.Invoke(_element);
}

void TrackSelect_Manager_Demo::Set_Evo(bool _evolved) {
    if (DemoData::instance) {
        DemoData::instance->carEvolved = _evolved;
        DemoData::Save();
    }
    if (evoImage) evoImage->SetEnabled(_evolved);
    // Listeners are told even without DemoData; only the saving depends on it.
    onEvolveCarActiom.Invoke(_evolved);
}

// Without DemoData the car counts as not evolved, so each call asks for the evolved form.
void TrackSelect_Manager_Demo::Call_EvolveCar() { Set_Evo(!(DemoData::instance && DemoData::instance->carEvolved)); }

void TrackSelect_Manager_Demo::Call_SelectCar() { Summon(gameModeSelect.get()); }

// Returns the first match, or null if none. The pointer leads into trackSelectData, so it holds
// only until that vector changes.
const TrackSelectData_Track* TrackSelect_Manager_Demo::ChosenStage() const {
    for (const TrackSelectData_Track& entry : trackSelectData)
        if (entry.world == selectedWorld && entry.track == selectedTrack) return &entry;
    return nullptr;
}

void TrackSelect_Manager_Demo::Call_OpenAmbient() {
    Summon(ambientSelect.get());
    const std::pair<engine::GameObject*, const char*> buttons[] = {
        {sunnyButton.get(), "Sunny"}, {nightButton.get(), "Night"},   {sunsetButton.get(), "Sunset"},
        {rainyButton.get(), "Rainy"}, {cloudyButton.get(), "Cloudy"}, {fogButton.get(), "Fog"}};
    // All buttons go off before the early return below, so a stage without a race description
    // offers no climate instead of the previous stage's.
    for (const auto& [button, name] : buttons)
        if (button) button->SetActive(false);
    const TrackSelectData_Track* stage = ChosenStage();
    // The first game mode's description decides the climates for the whole stage, whichever mode
    // is picked later.
    const RaceConfig* config = stage && !stage->gameModes.empty() ? stage->gameModes.front().raceConfig.get() : nullptr;
    if (!config) return;
    for (const std::string& c : config->climates)
        for (const auto& [button, name] : buttons)
            if (button && c == name) button->SetActive(true);
}

// Climate is a detour from the game mode page, so choosing one leads back there.
void TrackSelect_Manager_Demo::Call_SelectAmbient(const std::string& _climate) {
    climate = _climate;
    Summon(gameModeSelect.get());
}

// Picking a mode is the last step: it asks for the race at once, with whatever climate and toggles
// are set by then.
void TrackSelect_Manager_Demo::Call_GameMode(const std::string& _mode) {
    gameMode = _mode;
    Play();
}

void TrackSelect_Manager_Demo::Play() {
    // One race request per Play: the first entry of the stage that offers the mode, not one per entry.
    for (const TrackSelectData_Track& entry : trackSelectData) {
        // Several entries may share a world and track, so the search goes on past an entry that
        // lacks the mode.
        if (entry.world != selectedWorld || entry.track != selectedTrack) continue;
        for (const TrackSelectData_GameMode& mode : entry.gameModes) {
            if (mode.gameMode != gameMode) continue;
            if (!manager) return;
            // An unassigned toggle counts as off. The inverse toggle fills only the first of the
            // two directions; the second is sent as false.
            manager->Call_Play(mode.raceConfig.get(), mirrorToggle && mirrorToggle->isOn(),
                               {inverseToggle && inverseToggle->isOn(), false}, climate);
            return;
        }
    }
    DebugLog_System::DebugLog(kSystem,
                              "The stage " + selectedWorld + " - " + std::to_string(selectedTrack) +
                                  " has no game mode '" + gameMode + "': no race is asked for",
                              DebugLog_System::DebugLogType::Warning);
}

// Copies the entries, so the result stays valid if trackSelectData changes later. Without
// SettingsData only released stages are returned.
std::vector<TrackSelectData_Track> TrackSelect_Manager_Demo::Return_ShownStages() const {
    const bool all = SettingsData::instance && SettingsData::instance->debugMode;
    std::vector<TrackSelectData_Track> shown;
    for (const TrackSelectData_Track& entry : trackSelectData)
        if (entry.released || all) shown.push_back(entry);
    return shown;
}

void TrackSelect_Manager_Demo::UpdateUI_StagePage() {
    if (!listView) return;
    // The data goes in before the reload, whose row count is taken from it.
    listView->Set_Data(Return_ShownStages());
    if (listView->listView) listView->listView->Reload(static_cast<int>(listView->data.size()));
}

void TrackSelect_Manager_Demo::UpdateUI_CarPage() {
    if (playButton) playButton->Set_EnabledState(true);
    if (feedbackText) feedbackText->UpdateText(std::string());
}

void TrackSelect_Manager_Demo::UpdateUI_GameModePage() {
    const std::string name = ListView_StageSelect::Return_StageName(selectedWorld, selectedTrack);
    // A stage that isn't in the data leaves both pictures as they were. For a known one, an absent
    // sprite source clears the picture, so no earlier choice stays on show.
    for (const TrackSelectData_Track& entry : trackSelectData) {
        if (entry.world != selectedWorld || entry.track != selectedTrack) continue;
        if (selectedTrackImage)
            selectedTrackImage->SetSprite(Sprites_Config::instance ? Sprites_Config::instance->Return_Sprite(name) : nullptr);
        // Return_CarSprite is a hook that may be unset, so it is tested before the call.
        if (selectedCarImage)
            selectedCarImage->SetSprite(Return_CarSprite && DemoData::instance
                                            ? Return_CarSprite(DemoData::instance->playerCar, DemoData::instance->carElement)
                                            : nullptr);
    }
}

void TrackSelect_Manager_Demo::AutomaticSelection() { AutomaticSelectionAsync(); }

std::string TrackSelect_Manager_Demo::Return_NextElement(const std::string& _element) {
    static const char* const kOrder[] = {"dark", "red", "green", "blue", "light"};
    // "blue" is at index 3 and gives "light"; "light" is at 4, and (4 + 1) % 5 leads back to
    // "dark". An unknown colour comes back unchanged.
    for (size_t i = 0; i < 5; ++i)
        if (_element == kOrder[i]) return kOrder[(i + 1) % 5];
    return _element;
}

engine::Task<void> TrackSelect_Manager_Demo::AutomaticSelectionAsync() {
    // The walk honours `released` as the list does: an entry the player cannot pick is not picked for them.
    const std::vector<TrackSelectData_Track> stages = Return_ShownStages();
    if (stages.empty()) {
        DebugLog_System::DebugLog(kSystem, "No stage to walk through", DebugLog_System::DebugLogType::Warning);
        co_return;
    }
    // The component may be destroyed during any wait, so the handle is checked before members are
    // used again.
    engine::Handle<TrackSelect_Manager_Demo> self(this);
    const int last = static_cast<int>(stages.size()) - 1;
    // A negative target means a random stage, and one too large is cut to the last. With four
    // stages, -1 gives 0 to 3 and 9 gives 3.
    const int index = targetTrack < 0 ? engine::Random::Range(0, last + 1) : std::min(targetTrack, last);
    const TrackSelectData_Track stage = stages[static_cast<size_t>(index)];
    co_await WaitGameSeconds(2);
    if (!self) co_return;
    // The toggles can be set before a stage is chosen, because Play reads them only at the end.
    if (engine::Random::Range(0, 2) == 1 && mirrorToggle) mirrorToggle->SetIsOn(true);
    co_await WaitGameSeconds(0.5f);
    if (!self) co_return;
    if (engine::Random::Range(0, 2) == 1 && inverseToggle) inverseToggle->SetIsOn(true);
    co_await WaitGameSeconds(0.5f);
    if (!self) co_return;
    Call_SelectStage(stage.world, stage.track);
    co_await WaitGameSeconds(1);
    if (!self) co_return;
    // Selecting the stage has just applied the saved colour; this moves one on from it, so each
    // walk shows a different one.
    if (DemoData::instance) Set_Element(Return_NextElement(DemoData::instance->carElement));
    if (engine::Random::Range(0, 2) == 1) Call_EvolveCar();
    co_await WaitGameSeconds(1);
    // The upper bound is left out, so the car is changed two to five times.
    const int presses = engine::Random::Range(2, 6);
    for (int i = 0; i < presses; ++i) {
        if (!self) co_return;
        onCarChangeButtonPressAction.Invoke(true);
        co_await WaitGameSeconds(0.15f);
    }
    co_await WaitGameSeconds(2);
    if (!self) co_return;
    Call_SelectCar();
    co_await WaitGameSeconds(1);
    // A stage without modes ends the walk here, since the random index below needs at least one.
    if (!self || stage.gameModes.empty()) co_return;
    gameMode = stage.gameModes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(stage.gameModes.size())))].gameMode;
    Play();
}

void TrackSelect_Manager_Demo::OnCarChange() { UpdateUI_CarPage(); }

// Turns the garage's event into this class's own. The car's name is dropped, as the handler only
// resets the car page.
void TrackSelect_Manager_Demo::Garage_OnCarChange(const std::string&) { onCarChangeAction.Invoke(); }

void TrackSelect_Manager_Demo::Menu_OnSelectStage(const std::string& _world, int _track) {
    onSelectStageAction.Invoke(_world, _track);
}
