#pragma once
// A simple vertical list: one row object per entry, copied from a row template into a layout group, with
// a controller that fills the rows and takes taps. A press that moves 5 pixels or more (a scroll) selects
// nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "toolkit/ui_widgets/IListViewController.h"
#include "toolkit/ui_widgets/RowView.h"

class ListView : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
public:
    static constexpr float kTapDistance = 5;

    engine::Handle<RowView> rowView;
    engine::Handle<engine::ui::VerticalLayoutGroup> layoutGroup;
    engine::Handle<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;
    std::vector<engine::Handle<RowView>> rows;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    bool canClick = true;
    engine::Vector2 clickStartPosition{0, 0};
    int lastRowSelected = -1;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    // The controller is borrowed: it must outlive the list or be replaced before it goes.
    void SetDelegate(IListViewController* controller) { delegate_ = controller; }

    void LoadTable(int rowCount);
    void Reload(int rowCount);
    RowView* AddRow(int index);
    void InsertRow(int index);
    void RemoveRowAt(int index);
    void Clear();
    RowView* GetRowAt(int index) const;
    int GetRowCount() const { return static_cast<int>(rows.size()); }
    void SetRowView(RowView* view) { rowView = engine::Handle<RowView>(view); }

    void SetScrollProgress(float progress);
    float GetScrollNormalizedPosition() const;
    float GetScrollPosition() const;
    int GetRowIndexForPosition(engine::Vector2 localPosition) const;
    engine::Vector2 ConvertScreenPositionToLocalPosition(engine::Vector2 screenPosition) const;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

private:
    IListViewController* delegate_ = nullptr;
};
