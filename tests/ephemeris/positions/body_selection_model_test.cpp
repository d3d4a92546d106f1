// The body tree's selection rules, without widgets: tree order, OK order,
// single selection, collapse, the rubber band, the veto and the Up/Down keys.
#include "ephemeris/positions/body_selection_model.h"
#include "ephemeris/positions/body_selection_rows.h"

#include "core/bodies/minor_planet_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A loaded set of three minor planets.
class ThreeMinorPlanets : public MinorPlanetNameProvider {
public:
    int Count() const override { return 3; }
    int Number(int index) const override { return index == 2 ? 0 : 433 + index; }
    std::string Name(int index) const override { return std::vector<std::string>{"Eros", "Gaspra", "1991 AB"}[index]; }
};

class LoadedMinorPlanets {
public:
    LoadedMinorPlanets() : scoped_(set_) {}

private:
    ThreeMinorPlanets set_;
    ScopedMinorPlanetNameProvider scoped_;
};

int ItemOf(const BodySelectionModel& model, BodyId id)
{
    for (int i = 0; i < model.Count(); ++i) {
        if (model.At(i).id == id)
            return i;
    }
    ADD_FAILURE() << "no item for body " << id;
    return 0;
}

// Every planet with satellites opened, so that all 40 fixed rows show.
BodySelectionModel OpenTree(const std::vector<BodyTreeRow>& rows = FixedBodyTreeRows())
{
    BodySelectionModel model(rows);
    for (int i = 0; i < model.Count(); ++i)
        model.Expand(i);
    return model;
}

std::vector<BodyId> Selected(const BodySelectionModel& model)
{
    return model.SelectedIds();
}

void Click(BodySelectionModel& model, BodyId id, TreeKeys keys = {})
{
    const int item = ItemOf(model, id);
    model.PressItem(item, TreeButton::Left, keys);
    (void)model.ClickItem(item, TreeButton::Left, keys);
}

}  // namespace

TEST(BodyTreeRows, FortyFixedRowsInTreeOrderThenTheLoadedMinorPlanets)
{
    LoadedMinorPlanets loaded;
    const std::vector<BodyTreeRow> rows = BodyTreeRows();
    ASSERT_EQ(rows.size(), 43u);
    const std::vector<BodyId> expectedIds = {
        0,   1,   100, 200, 300, 301, 302, 400, 401, 402, 500, 501, 502, 503, 504, 505, 506, 507, 508, 600,
        601, 602, 603, 604, 605, 606, 607, 608, 700, 701, 702, 703, 704, 705, 800, 900, 1000, 1100, 1200, 1300,
        99,  199, 299};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, expectedIds[i]) << "row " << i;
        const bool child = rows[i].id % 100 != 0 && rows[i].id % 100 != 99;
        EXPECT_EQ(rows[i].level, child ? 2 : 1) << "row " << i;
    }
    EXPECT_EQ(rows[1].name, "Barycenter of the Solar System");
    EXPECT_EQ(rows[6].name, "Earth-Moon barycenter");
    EXPECT_EQ(rows[15].name, "VI-Himalia");
    EXPECT_EQ(rows[18].name, "IX-Sinope");
    EXPECT_EQ(rows[39].name, "Vesta");
    EXPECT_EQ(rows[40].name, "  433 Eros");
    EXPECT_EQ(rows[41].name, "  434 Gaspra");
    EXPECT_EQ(rows[42].name, "    0 1991 AB");
}

TEST(BodyTreeRows, NoMinorPlanetRowsWithoutALoadedSet)
{
    EXPECT_EQ(BodyTreeRows().size(), 40u);
}

TEST(BodySelectionModel, ChildrenHangUnderTheLastRootAndStartHidden)
{
    BodySelectionModel model(FixedBodyTreeRows());
    EXPECT_EQ(model.At(ItemOf(model, 501)).parent, ItemOf(model, 500));
    EXPECT_EQ(model.At(ItemOf(model, 1)).parent, ItemOf(model, 0));
    EXPECT_EQ(model.At(ItemOf(model, 900)).parent, -1);
    EXPECT_FALSE(model.IsVisible(ItemOf(model, 501)));
    // Sun, Mercury .. Vesta: 14 root rows.
    EXPECT_EQ(model.VisibleItems().size(), 14u);
}

TEST(BodySelectionModel, InitialSelectionExpandsTheParentsOfSelectedChildren)
{
    BodySelectionModel model(FixedBodyTreeRows());
    model.SelectIds({900, 503});
    EXPECT_TRUE(model.At(ItemOf(model, 500)).expanded);
    EXPECT_FALSE(model.At(ItemOf(model, 600)).expanded);
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{503, 900}));
}

TEST(BodySelectionModel, OkOrderIsTreeOrderWithMinorPlanetsLast)
{
    LoadedMinorPlanets loaded;
    struct Case {
        std::vector<BodyId> clickedInOrder;  // each with Ctrl
        std::vector<BodyId> expected;
    };
    const std::vector<Case> cases = {
        {{1000, 199, 99}, {1000, 99, 199}},
        {{299, 300, 0}, {0, 300, 299}},
        {{606, 301, 500, 1300}, {301, 500, 606, 1300}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        BodySelectionModel model = OpenTree(BodyTreeRows());
        for (BodyId id : c.clickedInOrder)
            Click(model, id, {false, true});
        EXPECT_EQ(Selected(model), c.expected);
    }
}

TEST(BodySelectionModel, PlainClickReplacesCtrlClickTogglesShiftClickSelectsARange)
{
    BodySelectionModel model = OpenTree();
    Click(model, 200);
    Click(model, 400);
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{400}));
    Click(model, 600, {false, true});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{400, 600}));
    Click(model, 400, {false, true});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{600}));
    EXPECT_EQ(model.Caret(), ItemOf(model, 400));
    // Shift: from the caret (600) to Uranus's first satellite.
    Click(model, 600);
    Click(model, 701, {true, false});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{600, 601, 602, 603, 604, 605, 606, 607, 608, 700, 701}));
    EXPECT_EQ(model.Caret(), ItemOf(model, 701));
    // The anchor stays for a second Shift-click.
    Click(model, 602, {true, false});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{600, 601, 602}));
    // Shift with Ctrl adds the range to what is selected.
    Click(model, 200);
    Click(model, 402, {true, true});
    Click(model, 900, {false, true});
    Click(model, 1300, {true, true});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{200, 300, 301, 302, 400, 401, 402, 900, 1000, 1100, 1200, 1300}));
}

TEST(BodySelectionModel, SingleSelectionKeepsOneBody)
{
    BodySelectionModel model = OpenTree();
    model.multiSelect = false;
    EXPECT_TRUE(Selected(model).empty());
    Click(model, 300);
    Click(model, 501);
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{501}));
    Click(model, 0, {false, true});
    Click(model, 600, {true, false});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{600}));
    model.MoveCaret(true, {});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{601}));
    model.DeselectAll();
    EXPECT_TRUE(Selected(model).empty());
}

TEST(BodySelectionModel, RightButtonSelectsAnUnselectedItemAloneAndCtrlSetsTheAnchor)
{
    BodySelectionModel model = OpenTree();
    Click(model, 100);
    Click(model, 200, {false, true});
    const int mars = ItemOf(model, 400);
    model.PressItem(mars, TreeButton::Right, {false, true});
    EXPECT_EQ(model.Anchor(), mars);
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{100, 200}));
    EXPECT_EQ(model.ClickItem(mars, TreeButton::Right, {}), TreeNotification::RightClick);
    model.PressItem(ItemOf(model, 200), TreeButton::Right, {});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{100, 200}));
    model.PressItem(mars, TreeButton::Right, {});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{400}));
}

TEST(BodySelectionModel, DragSelectsAndFocusesTheItem)
{
    BodySelectionModel model = OpenTree();
    Click(model, 100);
    const int venus = ItemOf(model, 200);
    model.PressItem(venus, TreeButton::Left, {false, true});
    EXPECT_EQ(model.DragItem(venus, TreeButton::Left), TreeNotification::BeginDrag);
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{100, 200}));
    EXPECT_EQ(model.Caret(), venus);
    model.dragDisabled = true;
    EXPECT_EQ(model.DragItem(ItemOf(model, 300), TreeButton::Right), TreeNotification::None);
}

TEST(BodySelectionModel, CollapsingDeselectsTheChildren)
{
    BodySelectionModel model = OpenTree();
    Click(model, 501);
    Click(model, 508, {false, true});
    Click(model, 700, {false, true});
    model.Collapse(ItemOf(model, 500));
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{700}));
    EXPECT_FALSE(model.IsVisible(ItemOf(model, 501)));
    EXPECT_FALSE(model.IsSelected(ItemOf(model, 501)));
}

TEST(BodySelectionModel, CollapsingOverTheCaretNeverSelectsTheParent)
{
    BodySelectionModel model = OpenTree();
    Click(model, 503);
    model.Collapse(ItemOf(model, 500));
    EXPECT_EQ(model.Caret(), -1);
    EXPECT_TRUE(Selected(model).empty());
    // A selected parent takes the caret.
    model.Expand(ItemOf(model, 500));
    Click(model, 500);
    Click(model, 502, {false, true});
    model.Collapse(ItemOf(model, 500));
    EXPECT_EQ(model.Caret(), ItemOf(model, 500));
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{500}));
}

TEST(BodySelectionModel, AVetoKeepsTheBitAndTheStateOperationReportsIt)
{
    BodySelectionModel model = OpenTree();
    const int moon = ItemOf(model, 301);
    std::vector<std::pair<int, bool>> asked;
    std::vector<std::pair<int, bool>> told;
    model.selectionChanging = [&](int item, bool select) {
        asked.emplace_back(item, select);
        EXPECT_TRUE(model.Notifying());
        return item == moon;
    };
    model.selectionChanged = [&](int item, bool selected) { told.emplace_back(item, selected); };
    EXPECT_TRUE(model.SetItemState(moon, ItemSelected, ItemSelected));
    EXPECT_FALSE(model.IsSelected(moon));
    const int earth = ItemOf(model, 300);
    EXPECT_FALSE(model.SetItemState(earth, ItemSelected, ItemSelected));
    EXPECT_TRUE(model.IsSelected(earth));
    EXPECT_FALSE(model.Notifying());
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{moon, true}, {earth, true}}));
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{earth, true}}));
    // A band over both leaves the Moon out.
    model.BeginBand({});
    model.StartBand();
    model.UpdateBand(model.VisibleRow(earth), model.VisibleRow(moon));
    (void)model.EndBand(TreeButton::Left);
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{300}));
}

TEST(BodySelectionModel, FocusAloneMovesTheCaretAndKeepsTheSelectedBits)
{
    BodySelectionModel model = OpenTree();
    const int mars = ItemOf(model, 400);
    const int venus = ItemOf(model, 200);
    (void)model.SetItemState(mars, ItemFocused | ItemSelected, ItemFocused | ItemSelected);
    (void)model.SetItemState(venus, ItemFocused, ItemFocused);
    EXPECT_EQ(model.Caret(), venus);
    EXPECT_TRUE(model.IsSelected(mars));
    EXPECT_FALSE(model.IsSelected(venus));
    (void)model.SetItemState(venus, 0, ItemFocused);
    EXPECT_EQ(model.Caret(), -1);
}

// Rubber-band passes over visible rows of the open tree (row 0 = Sun).
TEST(BodySelectionModel, BandCases)
{
    struct Pass {
        int first;
        int last;
        std::vector<BodyId> selectedAfter;
    };
    struct Case {
        const char* what;
        std::vector<BodyId> before;
        TreeKeys keys;
        std::vector<Pass> passes;
        std::vector<BodyId> atEnd;
    };
    const std::vector<Case> cases = {
        {"plain band replaces the selection and follows the pointer", {900}, {},
         {{2, 4, {100, 200, 300}}, {2, 3, {100, 200}}, {3, 6, {200, 300, 301, 302}}}, {200, 300, 301, 302}},
        {"Ctrl toggles selected items off and they come back when the band leaves", {200, 300, 900}, {false, true},
         {{2, 4, {100, 900}}, {2, 2, {100, 200, 300, 900}}, {5, 4, {200, 300, 900}}}, {200, 300, 900}},
        {"Shift adds; snapshot items it crosses leave the snapshot", {200, 900}, {true, false},
         {{2, 4, {100, 200, 300, 900}}, {2, 2, {100, 900}}}, {100, 900}},
        {"a band over no row deselects what it had taken", {}, {}, {{1, 2, {1, 100}}, {1, 0, {}}}, {}},
    };
    for (const Case& c : cases) {
        BodySelectionModel model = OpenTree();
        model.SelectIds(c.before);
        model.BeginBand(c.keys);
        model.StartBand();
        for (const Pass& pass : c.passes) {
            model.UpdateBand(pass.first, pass.last);
            EXPECT_EQ(Selected(model), pass.selectedAfter) << c.what << ", pass " << pass.first << "-" << pass.last;
        }
        EXPECT_EQ(model.EndBand(TreeButton::Left), TreeNotification::Click);
        EXPECT_EQ(Selected(model), c.atEnd) << c.what;
        EXPECT_FALSE(model.BandActive());
    }
}

TEST(BodySelectionModel, BandStartOrClickOnEmptySpaceClearsUnlessShiftOrCtrl)
{
    struct Case {
        TreeKeys keys;
        bool drawn;
        std::vector<BodyId> atEnd;
    };
    const std::vector<Case> cases = {
        {{}, false, {}},
        {{}, true, {}},
        {{false, true}, false, {400, 500}},
        {{true, false}, false, {400, 500}},
        {{false, true}, true, {400, 500}},
    };
    for (const Case& c : cases) {
        BodySelectionModel model = OpenTree();
        model.SelectIds({400, 500});
        model.BeginBand(c.keys);
        if (c.drawn)
            model.StartBand();
        EXPECT_EQ(model.EndBand(TreeButton::Right), TreeNotification::RightClick);
        EXPECT_EQ(Selected(model), c.atEnd) << c.keys.shift << c.keys.ctrl << c.drawn;
    }
}

TEST(BodySelectionModel, EscapeDuringABandDeselectsEverything)
{
    for (const TreeKeys keys : {TreeKeys{}, TreeKeys{false, true}, TreeKeys{true, false}}) {
        BodySelectionModel model = OpenTree();
        model.SelectIds({0, 1300});
        model.BeginBand(keys);
        model.StartBand();
        model.UpdateBand(2, 5);
        model.CancelBand();
        EXPECT_TRUE(Selected(model).empty());
        EXPECT_FALSE(model.BandActive());
    }
}

TEST(BodySelectionModel, UpDownKeys)
{
    struct Step {
        bool down;
        TreeKeys keys;
        std::vector<BodyId> selectedAfter;
        BodyId caretAfter;
    };
    struct Case {
        const char* what;
        BodyId start;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"plain moves carry the selection", 300,
         {{true, {}, {301}, 301}, {true, {}, {302}, 302}, {false, {}, {301}, 301}}},
        {"Shift extends from the first caret both ways", 500,
         {{true, {true, false}, {500, 501}, 501},
          {true, {true, false}, {500, 501, 502}, 502},
          {false, {true, false}, {500, 501}, 501},
          {false, {true, false}, {500}, 500},
          {false, {true, false}, {402, 500}, 402}}},
        {"Ctrl moves the focus only", 100, {{true, {false, true}, {100}, 200}, {true, {false, true}, {100}, 300}}},
        {"Ctrl moves then Shift ranges from the anchor", 100,
         {{true, {false, true}, {100}, 200}, {true, {true, false}, {100, 200, 300}, 300}}},
        {"the last row stays put", 1300, {{true, {}, {1300}, 1300}, {true, {true, false}, {1300}, 1300}}},
        {"the first row stays put", 0, {{false, {}, {0}, 0}}},
    };
    for (const Case& c : cases) {
        BodySelectionModel model = OpenTree();
        Click(model, c.start);
        for (const Step& step : c.steps) {
            model.MoveCaret(step.down, step.keys);
            EXPECT_EQ(Selected(model), step.selectedAfter) << c.what;
            EXPECT_EQ(model.At(model.Caret()).id, step.caretAfter) << c.what;
        }
    }
}

TEST(BodySelectionModel, DownWithoutACaretTakesTheFirstRow)
{
    BodySelectionModel model = OpenTree();
    model.MoveCaret(true, {});
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{0}));
}

TEST(BodySelectionModel, SelectAllRangeAndChildren)
{
    BodySelectionModel model(FixedBodyTreeRows());
    model.SelectAllVisible();
    EXPECT_EQ(Selected(model).size(), 14u);
    model.DeselectAllBut(ItemOf(model, 900));
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{900}));
    model.Expand(ItemOf(model, 700));
    model.SelectChildren(ItemOf(model, 700));
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{701, 702, 703, 704, 705, 900}));
    model.SelectRange(ItemOf(model, 1300), ItemOf(model, 1100), true);
    EXPECT_EQ(Selected(model), (std::vector<BodyId>{1100, 1200, 1300}));
}
