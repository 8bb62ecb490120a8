/*
 * Keeps a list of row objects cloned from rowView and asks the delegate to fill them. Loading,
 * reloading and inserting go through AddRow, which keeps the list index and the sibling index in
 * step. For taps, the press position is stored, and the release is converted to content
 * coordinates, matched to a row and reported to the delegate.
 */
#include "toolkit/ui_widgets/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;

void ListView::Fields(engine::FieldVisitor& v) {
    v("rowView", rowView);
    v("layoutGroup", layoutGroup);
    v("horizontalLayoutGroup", horizontalLayoutGroup);
    v("canClick", canClick);
}

void ListView::Awake() { scrollRect = engine::Handle<engine::ui::ScrollRect>(GetComponent<engine::ui::ScrollRect>()); }

void ListView::LoadTable(int rowCount) {
    rows.clear();  // rows already shown stay where they are
    // New rows take sibling indices from 0, ahead of rows left from an earlier load; call Clear
    // first to be rid of those.
    for (int i = 0; i < rowCount; ++i) AddRow(i);
    if (delegate_) delegate_->OnFinishLoad();
}

void ListView::Reload(int rowCount) {
    for (int i = 0; i < rowCount; ++i) {
        if (i < GetRowCount()) {
            // Existing rows are filled again instead of being cloned anew.
            if (delegate_) delegate_->OnRowCreation(rows[i].get(), i);
        } else {
            AddRow(i);
        }
    }
    if (delegate_) delegate_->OnFinishLoad();
    // Runs backwards so that erasing does not shift rows still to be removed: going from 5 rows to
    // 3 removes 4, then 3. OnFinishLoad has run by then, with the surplus rows still counted.
    for (int i = GetRowCount() - 1; i >= std::max(rowCount, 0); --i) RemoveRowAt(i);
}

RowView* ListView::AddRow(int index) {
    if (!rowView) return nullptr;
    // An index below 0 inserts at the front, one past the end appends.
    index = std::clamp(index, 0, GetRowCount());
    if (delegate_) delegate_->OnRowWillBeCreated(index);
    RowView* row = nullptr;
    for (engine::Component* group : {static_cast<engine::Component*>(layoutGroup.get()),
                                     static_cast<engine::Component*>(horizontalLayoutGroup.get())}) {
        if (!group) continue;
        engine::GameObject* copy = engine::Instantiate(*rowView->gameObject(), group->transform());
        copy->SetName(rowView->gameObject()->name());
        copy->transform()->SetSiblingIndex(index);
        row = copy->GetComponent<RowView>();
    }
    if (!row) return nullptr;
    // The row is not in the list yet, so the delegate must use the pointer it is given, not
    // GetRowAt.
    if (delegate_) delegate_->OnRowCreation(row, index);
    rows.insert(rows.begin() + index, engine::Handle<RowView>(row));
    return row;
}

void ListView::InsertRow(int index) {
    RowView* row = AddRow(index);
    // The count has grown by one, so this clamp yields the index AddRow used: 10 on a list of 3
    // becomes 3 in both.
    if (row && delegate_) delegate_->OnRowInserted(row, std::clamp(index, 0, GetRowCount() - 1));
}

void ListView::RemoveRowAt(int index) {
    if (index < 0 || index >= GetRowCount()) return;
    if (rows[index]) engine::Destroy(rows[index]->gameObject());
    rows.erase(rows.begin() + index);
}

void ListView::Clear() {
    for (auto& r : rows)
        if (r) engine::Destroy(r->gameObject());
    rows.clear();
}

RowView* ListView::GetRowAt(int index) const {
    if (index < 0 || index >= GetRowCount()) return nullptr;
    return rows[index].get();
}

void ListView::SetScrollProgress(float progress) {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(std::clamp(progress, 0.0f, 1.0f));
}

float ListView::GetScrollNormalizedPosition() const { return scrollRect ? scrollRect->verticalNormalizedPosition() : 0; }

float ListView::GetScrollPosition() const {
    return scrollRect && scrollRect->content() ? scrollRect->content()->rect().height : 0;
}

int ListView::GetRowIndexForPosition(Vector2 localPosition) const {
    float top = 0;
    for (int i = 0; i < GetRowCount(); ++i) {
        auto* rt = rows[i] ? rows[i]->GetComponent<engine::ui::RectTransform>() : nullptr;
        float height = rt ? rt->rect().height : 0;
        // Both comparisons are strict: with rows 50 high, y = 70 is row 1 but y = 50 matches none.
        // A row without a rectangle has no height and cannot be hit.
        if (top < localPosition.y && localPosition.y < top + height) return i;
        top += height;
    }
    return -1;
}

Vector2 ListView::ConvertScreenPositionToLocalPosition(Vector2 screenPosition) const {
    engine::ui::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    // A negative y lies above the first row, so the lookup finds nothing.
    if (!content) return {-1, -1};
    engine::Vector3 scale = content->transform()->lossyScale();
    if (scale.x == 0 || scale.y == 0) return {-1, -1};
    Vector2 local = content->WorldToLocal(screenPosition);
    engine::ui::Rect r = content->rect();
    return {std::abs(local.x + r.width * (1 - content->pivot.x)), std::abs(local.y + r.height * (1 - content->pivot.y))};
}

void ListView::OnPointerDown(engine::ui::PointerEventData& data) { clickStartPosition = data.position; }

void ListView::OnPointerUp(engine::ui::PointerEventData& data) {
    // A pointer that travelled this far was dragging, so scrolling does not select a row.
    if (glm::length(data.position - clickStartPosition) >= kTapDistance) return;
    int index = GetRowIndexForPosition(ConvertScreenPositionToLocalPosition(data.position));
    if (index >= 0 && delegate_) delegate_->OnRowSelected(index);
}

ENGINE_REGISTER_AS(engine::Component, ListView, "ListView")
