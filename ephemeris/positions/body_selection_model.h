// The selection rules of the body tree, without any widget: the items and
// their expansion, the selected bits, the caret (the item with the focus),
// the range anchor, the click, drag and rubber-band rules, the Up/Down
// keys and collapsing. The tree widget feeds it the user's gestures and
// shows its state.
#pragma once

#include "core/bodies/body_id.h"
#include "ephemeris/positions/body_selection_rows.h"

#include <functional>
#include <string>
#include <vector>

// Item state bits.
inline constexpr unsigned ItemFocused = 1;
inline constexpr unsigned ItemSelected = 2;

enum class TreeButton { Left, Right };

struct TreeKeys {
    bool shift = false;
    bool ctrl = false;
};

// What the tree tells its owner after a gesture.
enum class TreeNotification { None, Click, RightClick, BeginDrag, BeginRightDrag };

class BodySelectionModel {
public:
    struct Item {
        std::string name;
        BodyId id = SunId;
        int parent = -1;  // index of the parent item, -1 for a root item
        bool expanded = false;
        bool selected = false;
    };

    // Items in row order; level-2 rows become children of the last root row.
    explicit BodySelectionModel(const std::vector<BodyTreeRow>& rows);

    // Off: a plain tree, one selected item that follows the caret.
    bool multiSelect = true;
    // Asked before a selected bit changes; true refuses the change.
    std::function<bool(int item, bool select)> selectionChanging;
    // Told after a selected bit changed.
    std::function<void(int item, bool selected)> selectionChanged;
    // Drag gestures give no BeginDrag notification when set.
    bool dragDisabled = false;

    int Count() const { return static_cast<int>(items_.size()); }
    const Item& At(int item) const { return items_[item]; }
    int Caret() const { return caret_; }
    int Anchor() const { return anchor_; }
    // Raised while the model tells its hooks about a change.
    bool Notifying() const { return notifying_ > 0; }

    // ---- structure ----
    bool HasChildren(int item) const;
    bool IsVisible(int item) const;              // every ancestor expanded
    std::vector<int> VisibleItems() const;       // top to bottom
    int VisibleRow(int item) const;              // -1 when hidden
    int NextVisible(int item) const;             // -1 after the last
    int PreviousVisible(int item) const;         // -1 before the first
    void Expand(int item);
    // Deselects every descendant; when one of them held the caret the
    // caret goes to the item if it is selected, else nowhere.
    void Collapse(int item);

    // ---- selection ----
    // The one entry point that changes a state bit (ItemFocused,
    // ItemSelected, as `mask` says). Giving the focus moves the caret and
    // leaves the old caret's selected bit as it was. With multiple
    // selection a change of the selected bit asks `selectionChanging` first;
    // true when it was refused.
    [[nodiscard]] bool SetItemState(int item, unsigned state, unsigned mask);
    bool IsSelected(int item) const { return items_[item].selected; }
    int FirstSelected() const;                   // visible items, -1 none
    int NextSelected(int item) const;
    void SelectAllVisible();
    void DeselectAll();
    void DeselectAllBut(int item);
    // Selects the visible items from `from` to `to` (either order); the
    // other visible items are deselected when `deselectOthers`.
    void SelectRange(int from, int to, bool deselectOthers);
    void SelectChildren(int item);               // recursive

    // Selects every item whose id is listed; a selected child expands its
    // parent.
    void SelectIds(const std::vector<BodyId>& ids);
    // Ids of the selected items, visible items top to bottom.
    std::vector<BodyId> SelectedIds() const;

    // ---- mouse on an item ----
    void PressItem(int item, TreeButton button, TreeKeys keys);  // on button down
    TreeNotification ClickItem(int item, TreeButton button, TreeKeys keys);  // up, no drag
    TreeNotification DragItem(int item, TreeButton button);      // moved past the threshold

    // ---- rubber band (pressed on no item) ----
    void BeginBand(TreeKeys keys);   // on button down: snapshot with Shift or Ctrl
    void StartBand();                // the pointer left the drag threshold
    // One pass with the band over the visible rows first..last (none when
    // first > last).
    void UpdateBand(int firstRow, int lastRow);
    void CancelBand();               // Escape: every item deselected
    TreeNotification EndBand(TreeButton button);
    bool BandActive() const { return bandActive_; }
    bool BandDrawn() const { return bandDrawn_; }

    // ---- keys ----
    void MoveCaret(bool down, TreeKeys keys);    // Up (false) or Down (true)

private:
    void SetSelected(int item, bool select);
    bool InSnapshot(int item) const;
    void RemoveFromSnapshot(int item);
    bool IsDescendant(int item, int ancestor) const;

    std::vector<Item> items_;
    int caret_ = -1;
    int anchor_ = -1;
    int notifying_ = 0;
    bool bandActive_ = false;
    bool bandDrawn_ = false;
    TreeKeys bandKeys_;
    std::vector<int> snapshot_;
};
