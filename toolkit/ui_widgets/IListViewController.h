#pragma once
// What a list view asks of the object that owns its contents: to fill rows and to take taps.

class RowView;

class IListViewController {
public:
    virtual ~IListViewController() = default;
    virtual void OnRowWillBeCreated(int index) = 0;
    virtual void OnRowCreation(RowView* view, int index) = 0;
    virtual void OnRowInserted(RowView* view, int index) = 0;
    virtual void OnRowSelected(int index) = 0;
    virtual void OnFinishLoad() = 0;
};
