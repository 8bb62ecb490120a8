/*
 * Acts as the list view's delegate: it attaches itself on Awake, detaches on destruction, and
 * fills each row from the entry of the same index in data. Set_Data only stores the entries and
 * does not refresh the list.
 */
#include "meta/demo/ListView_StageSelect.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "meta/demo/RowView_StageSelect.h"
#include "shell/general/Sprites_Config.h"
#include "toolkit/language/Language_System.h"

ENGINE_REGISTER(engine::Component, ListView_StageSelect)

void ListView_StageSelect::Fields(engine::FieldVisitor& v) { v("listView", listView); }

void ListView_StageSelect::Awake() {
    if (listView) listView->SetDelegate(this);
}

void ListView_StageSelect::OnDestroy() {
    // Without this the list view would keep a pointer to a destroyed delegate.
    if (listView) listView->SetDelegate(nullptr);
}

std::string ListView_StageSelect::Return_StageName(const std::string& _world, int _track) {
    return _world + " - " + std::to_string(_track);
}

void ListView_StageSelect::OnRowCreation(RowView* _view, int _index) {
    auto* row = dynamic_cast<RowView_StageSelect*>(_view);
    // A row of another type or an index outside data is left as it is.
    if (!row || _index < 0 || _index >= static_cast<int>(data.size())) return;
    const TrackSelectData_Track& entry = data[static_cast<size_t>(_index)];
    row->Initialize(entry.world, entry.track);
    if (row->stageText)
        row->stageText->SetText(Language_System::Return_StringFromXmlWithCode(entry.world) + " - " +
                                std::to_string(entry.track));
    // The picture is looked up by the untranslated world name, so it does not depend on the
    // language shown.
    if (row->stageImage)
        row->stageImage->SetSprite(Sprites_Config::instance ? Sprites_Config::instance->Return_Sprite(
                                                                  Return_StageName(entry.world, entry.track))
                                                            : nullptr);
}
