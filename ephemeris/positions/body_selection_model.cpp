#include "ephemeris/positions/body_selection_model.h"

#include <algorithm>

BodySelectionModel::BodySelectionModel(const std::vector<BodyTreeRow>& rows)
{
    int lastRoot = -1;
    items_.reserve(rows.size());
    for (const BodyTreeRow& row : rows) {
        Item item;
        item.name = row.name;
        item.id = row.id;
        if (row.level > 1 && lastRoot >= 0) {
            item.parent = lastRoot;
        } else {
            lastRoot = static_cast<int>(items_.size());
        }
        items_.push_back(item);
    }
}

// ---- structure ----

bool BodySelectionModel::HasChildren(int item) const
{
    return item + 1 < Count() && items_[item + 1].parent == item;
}

bool BodySelectionModel::IsVisible(int item) const
{
    for (int p = items_[item].parent; p >= 0; p = items_[p].parent) {
        if (!items_[p].expanded)
            return false;
    }
    return true;
}

std::vector<int> BodySelectionModel::VisibleItems() const
{
    std::vector<int> visible;
    for (int i = 0; i < Count(); ++i) {
        if (IsVisible(i))
            visible.push_back(i);
    }
    return visible;
}

int BodySelectionModel::VisibleRow(int item) const
{
    if (item < 0 || item >= Count() || !IsVisible(item))
        return -1;
    int row = 0;
    for (int i = 0; i < item; ++i) {
        if (IsVisible(i))
            ++row;
    }
    return row;
}

int BodySelectionModel::NextVisible(int item) const
{
    for (int i = item + 1; i < Count(); ++i) {
        if (IsVisible(i))
            return i;
    }
    return -1;
}

int BodySelectionModel::PreviousVisible(int item) const
{
    for (int i = item - 1; i >= 0; --i) {
        if (IsVisible(i))
            return i;
    }
    return -1;
}

bool BodySelectionModel::IsDescendant(int item, int ancestor) const
{
    for (int p = items_[item].parent; p >= 0; p = items_[p].parent) {
        if (p == ancestor)
            return true;
    }
    return false;
}

void BodySelectionModel::Expand(int item)
{
    if (HasChildren(item))
        items_[item].expanded = true;
}

void BodySelectionModel::Collapse(int item)
{
    if (!HasChildren(item))
        return;
    for (int i = item + 1; i < Count() && IsDescendant(i, item); ++i) {
        if (items_[i].selected)
            SetSelected(i, false);
    }
    if (caret_ >= 0 && IsDescendant(caret_, item))
        caret_ = items_[item].selected ? item : -1;
    items_[item].expanded = false;
}

// ---- selection ----

bool BodySelectionModel::SetItemState(int item, unsigned state, unsigned mask)
{
    if (item < 0 || item >= Count())
        return true;
    if (mask & ItemFocused) {
        if (state & ItemFocused)
            caret_ = item;
        else if (caret_ == item)
            caret_ = -1;
    }
    if (!(mask & ItemSelected))
        return false;
    const bool select = (state & ItemSelected) != 0;
    if (items_[item].selected == select)
        return false;
    if (!multiSelect) {
        items_[item].selected = select;
        return false;
    }
    ++notifying_;
    const bool refused = selectionChanging && selectionChanging(item, select);
    if (!refused) {
        items_[item].selected = select;
        if (selectionChanged)
            selectionChanged(item, select);
    }
    --notifying_;
    return refused;
}

void BodySelectionModel::SetSelected(int item, bool select)
{
    (void)SetItemState(item, select ? ItemSelected : 0u, ItemSelected);  // a refusal keeps the bit
}

int BodySelectionModel::FirstSelected() const
{
    return NextSelected(-1);
}

int BodySelectionModel::NextSelected(int item) const
{
    for (int i = NextVisible(item); i >= 0; i = NextVisible(i)) {
        if (items_[i].selected)
            return i;
    }
    return -1;
}

void BodySelectionModel::SelectAllVisible()
{
    for (int i : VisibleItems())
        SetSelected(i, true);
}

void BodySelectionModel::DeselectAll()
{
    for (int i = 0; i < Count(); ++i) {
        if (items_[i].selected)
            SetSelected(i, false);
    }
}

void BodySelectionModel::DeselectAllBut(int item)
{
    for (int i = 0; i < Count(); ++i) {
        if (i != item && items_[i].selected)
            SetSelected(i, false);
    }
}

void BodySelectionModel::SelectRange(int from, int to, bool deselectOthers)
{
    int first = VisibleRow(from);
    int last = VisibleRow(to);
    if (first < 0 || last < 0)
        return;
    if (first > last)
        std::swap(first, last);
    const std::vector<int> visible = VisibleItems();
    for (int row = 0; row < static_cast<int>(visible.size()); ++row) {
        if (row >= first && row <= last)
            SetSelected(visible[row], true);
        else if (deselectOthers)
            SetSelected(visible[row], false);
    }
}

void BodySelectionModel::SelectChildren(int item)
{
    for (int i = item + 1; i < Count() && IsDescendant(i, item); ++i)
        SetSelected(i, true);
}

void BodySelectionModel::SelectIds(const std::vector<BodyId>& ids)
{
    for (int i = 0; i < Count(); ++i) {
        if (std::find(ids.begin(), ids.end(), items_[i].id) == ids.end())
            continue;
        SetSelected(i, true);
        if (items_[i].selected && items_[i].parent >= 0)
            Expand(items_[i].parent);
    }
}

std::vector<BodyId> BodySelectionModel::SelectedIds() const
{
    std::vector<BodyId> ids;
    for (int i = FirstSelected(); i >= 0; i = NextSelected(i))
        ids.push_back(items_[i].id);
    return ids;
}

// ---- mouse on an item ----

void BodySelectionModel::PressItem(int item, TreeButton button, TreeKeys keys)
{
    if (!multiSelect) {
        if (button == TreeButton::Left) {
            DeselectAllBut(item);
            (void)SetItemState(item, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
        }
        return;
    }
    if (button == TreeButton::Left) {
        if (keys.shift) {
            if (anchor_ < 0)
                anchor_ = caret_ >= 0 ? caret_ : item;
            SelectRange(anchor_, item, !keys.ctrl);
            (void)SetItemState(item, ItemFocused, ItemFocused);
            return;
        }
        if (!keys.ctrl && !items_[item].selected) {
            DeselectAllBut(item);
            (void)SetItemState(item, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
        }
        anchor_ = -1;
        return;
    }
    if (keys.ctrl && !keys.shift) {
        anchor_ = item;
    } else if (!keys.ctrl && !keys.shift && !items_[item].selected) {
        DeselectAllBut(item);
        (void)SetItemState(item, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
    }
}

TreeNotification BodySelectionModel::ClickItem(int item, TreeButton button, TreeKeys keys)
{
    if (button == TreeButton::Left && !keys.shift && multiSelect) {
        if (keys.ctrl) {
            (void)SetItemState(item, ItemFocused | (items_[item].selected ? 0u : ItemSelected),
                               ItemFocused | ItemSelected);
        } else {
            DeselectAllBut(item);
            (void)SetItemState(item, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
        }
    }
    return button == TreeButton::Left ? TreeNotification::Click : TreeNotification::RightClick;
}

TreeNotification BodySelectionModel::DragItem(int item, TreeButton button)
{
    (void)SetItemState(item, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
    if (dragDisabled)
        return TreeNotification::None;
    return button == TreeButton::Left ? TreeNotification::BeginDrag : TreeNotification::BeginRightDrag;
}

// ---- rubber band ----

void BodySelectionModel::BeginBand(TreeKeys keys)
{
    bandActive_ = true;
    bandDrawn_ = false;
    bandKeys_ = keys;
    snapshot_.clear();
    if (keys.shift || keys.ctrl) {
        for (int i = 0; i < Count(); ++i) {
            if (items_[i].selected)
                snapshot_.push_back(i);
        }
    }
}

void BodySelectionModel::StartBand()
{
    if (!bandActive_ || bandDrawn_)
        return;
    bandDrawn_ = true;
    if (!bandKeys_.shift && !bandKeys_.ctrl)
        DeselectAll();
}

bool BodySelectionModel::InSnapshot(int item) const
{
    return std::find(snapshot_.begin(), snapshot_.end(), item) != snapshot_.end();
}

void BodySelectionModel::RemoveFromSnapshot(int item)
{
    snapshot_.erase(std::remove(snapshot_.begin(), snapshot_.end(), item), snapshot_.end());
}

void BodySelectionModel::UpdateBand(int firstRow, int lastRow)
{
    if (!bandActive_)
        return;
    const std::vector<int> visible = VisibleItems();
    for (int row = 0; row < static_cast<int>(visible.size()); ++row) {
        const int item = visible[row];
        const bool inBand = row >= firstRow && row <= lastRow;
        const bool saved = InSnapshot(item);
        if (inBand) {
            if (!saved && !items_[item].selected)
                SetSelected(item, true);
            else if (saved && bandKeys_.ctrl)
                SetSelected(item, false);
            else if (saved && bandKeys_.shift)
                RemoveFromSnapshot(item);
        } else if (saved) {
            SetSelected(item, true);
        } else if (items_[item].selected) {
            SetSelected(item, false);
        }
    }
}

void BodySelectionModel::CancelBand()
{
    DeselectAll();
    bandActive_ = false;
    bandDrawn_ = false;
    snapshot_.clear();
}

TreeNotification BodySelectionModel::EndBand(TreeButton button)
{
    if (bandActive_ && !bandDrawn_ && !bandKeys_.shift && !bandKeys_.ctrl)
        DeselectAll();
    bandActive_ = false;
    bandDrawn_ = false;
    snapshot_.clear();
    return button == TreeButton::Left ? TreeNotification::Click : TreeNotification::RightClick;
}

// ---- keys ----

void BodySelectionModel::MoveCaret(bool down, TreeKeys keys)
{
    const int remembered = caret_;
    int target = -1;
    if (remembered < 0) {
        const std::vector<int> visible = VisibleItems();
        if (visible.empty())
            return;
        target = visible.front();
    } else {
        target = down ? NextVisible(remembered) : PreviousVisible(remembered);
        if (target < 0)
            target = remembered;
    }
    if (!multiSelect) {
        DeselectAllBut(target);
        (void)SetItemState(target, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
        return;
    }
    if (anchor_ < 0)
        anchor_ = remembered >= 0 ? remembered : target;
    if (keys.shift) {
        SelectRange(anchor_, target, true);
        (void)SetItemState(target, ItemFocused, ItemFocused);
    } else if (keys.ctrl) {
        (void)SetItemState(target, ItemFocused, ItemFocused);
    } else {
        anchor_ = -1;
        DeselectAll();
        (void)SetItemState(target, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
    }
}
