#pragma once
// Fills the demo stage list: one row per stage entry shown, with the world's name in the current language
// and the track number, and the stage's picture from the shared sprite list.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "meta/demo/TrackSelectData_Track.h"
#include "toolkit/ui_widgets/IListViewController.h"
#include "toolkit/ui_widgets/ListView.h"

class ListView_StageSelect : public engine::Component, public IListViewController {
public:
    engine::Handle<ListView> listView;
    std::vector<TrackSelectData_Track> data;

    void Set_Data(std::vector<TrackSelectData_Track> _data) { data = std::move(_data); }
    // The stage's name and picture name: "<world> - <track>".
    static std::string Return_StageName(const std::string& _world, int _track);

    void OnRowWillBeCreated(int) override {}
    void OnRowCreation(RowView* _view, int _index) override;
    void OnRowInserted(RowView*, int) override {}
    void OnRowSelected(int) override {}
    void OnFinishLoad() override {}

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
};
