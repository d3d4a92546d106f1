#include "grid/cell_properties.h"
#include "grid/cell_resolution.h"
#include "grid/grid_hooks.h"
#include "grid/grid_sheet_state.h"
#include "grid/memory_data_source.h"

#include <gtest/gtest.h>

namespace {

TEST(CellProperties, FreshCellOverlaidChangesNothing)
{
    CellProperties target;
    target.SetTextProperty("abc");
    target.flags |= CellHasBackColor;
    target.backColor = 0x123456;
    OverlayProperties(CellProperties(), target);
    EXPECT_EQ(target.flags, CellHasText | CellHasDataType | CellHasBackColor);
    EXPECT_EQ(target.text, "abc");
    EXPECT_EQ(target.backColor, 0x123456u);
}

TEST(CellProperties, OverlayReplacesOnlyWhatTheSourceSets)
{
    CellProperties target;
    target.SetTextProperty("kept");
    target.flags |= CellHasBackColor | CellHasAlign;
    target.backColor = 1;
    target.align = 34;
    CellProperties source;
    source.flags = CellHasBackColor;
    source.backColor = 0x00FF00;
    source.text = "not copied";  // its bit is off
    OverlayProperties(source, target);
    EXPECT_EQ(target.text, "kept");
    EXPECT_EQ(target.backColor, 0x00FF00u);
    EXPECT_EQ(target.align, 34);
}

TEST(CellProperties, CopyTakesFlagsAndGivesAnIndependentDataBlock)
{
    CellProperties source;
    source.flags = CellHasData | CellHasItemData | CellHasJoin;
    source.data = QByteArray("\x01\x02\x03", 3);
    source.itemData = 6;
    source.joinOrigin = 1;
    source.joinRows = 2;
    source.joinCols = 3;
    CellProperties copy;
    copy.SetTextProperty("dropped");
    copy = source;
    EXPECT_EQ(copy.flags, source.flags);
    EXPECT_EQ(copy.itemData, 6);
    EXPECT_EQ(copy.joinRows, 2);
    EXPECT_EQ(copy.joinCols, 3);
    source.data[0] = 9;
    EXPECT_EQ(copy.data, QByteArray("\x01\x02\x03", 3));
    QString text;
    EXPECT_EQ(copy.GetTextProperty(text), 1);
}

// An assignment copies the whole cell: a scratch cell reused keeps nothing
// of what it held, even the strings whose bits are off (GetBoolProperty
// reads the text whatever its bit says).
TEST(CellProperties, AssignmentCopiesTheWholeCell)
{
    CellProperties scratch;
    scratch.SetTextProperty("True");
    scratch.label = "label";
    scratch.extraText = "extra";
    scratch.data = QByteArray("\x05", 1);
    scratch.flags |= CellHasLabel | CellHasExtraText | CellHasData | CellHasAlign;
    scratch.align = 36;
    CellProperties fresh;
    fresh.flags = CellHasBackColor;
    fresh.backColor = 0x123456;
    scratch = fresh;
    EXPECT_EQ(scratch.flags, static_cast<std::uint32_t>(CellHasBackColor));
    EXPECT_EQ(scratch.backColor, 0x123456u);
    EXPECT_TRUE(scratch.text.isEmpty());
    EXPECT_TRUE(scratch.label.isEmpty());
    EXPECT_TRUE(scratch.extraText.isEmpty());
    EXPECT_TRUE(scratch.data.isEmpty());
    EXPECT_EQ(scratch.align, 0);
    EXPECT_FALSE(scratch.GetBoolProperty());
    scratch = CellProperties();
    EXPECT_EQ(scratch.flags, 0u);
    EXPECT_EQ(scratch.backColor, 0u);

    // A copy constructed is the same whole copy.
    fresh.text = "characters without their bit";
    const CellProperties copy(fresh);
    EXPECT_EQ(copy.flags, fresh.flags);
    EXPECT_EQ(copy.text, fresh.text);
}

TEST(CellProperties, NumberTextFollowsTheDecimals)
{
    CellProperties plain;
    plain.SetNumberProperty(2.5);
    EXPECT_EQ(plain.text, "2.500000");
    EXPECT_EQ(plain.dataType, CellDataNumber);
    EXPECT_TRUE(plain.Has(CellHasText) && plain.Has(CellHasDataType));
    EXPECT_DOUBLE_EQ(plain.GetNumberProperty(), 2.5);

    CellProperties three;
    three.flags = CellHasDecimals;
    three.decimals = 3;
    three.SetNumberProperty(2.5);
    EXPECT_EQ(three.text, "2.500");
    three.SetNumberProperty(-1234.56789);
    EXPECT_EQ(three.text, "-1234.568");
}

TEST(CellProperties, NumberOfACellWithoutTextIsZero)
{
    CellProperties cell;
    cell.text = "7";
    EXPECT_EQ(cell.GetNumberProperty(), 0.0);
    cell.SetTextProperty("  12.5e1xyz");
    EXPECT_DOUBLE_EQ(cell.GetNumberProperty(), 125.0);
}

TEST(CellProperties, BoolTextTable)
{
    struct Case { const char* text; bool expected; };
    const Case cases[] = {
        {"True", true}, {"t", true}, {"1", true}, {"-3", true}, {"Tx", true},
        {"", false}, {"0", false}, {"false", false}, {"x", false}, {"0.9", false},
    };
    for (const Case& c : cases) {
        CellProperties cell;
        cell.text = c.text;  // read whatever the bit says
        EXPECT_EQ(cell.GetBoolProperty(), c.expected) << c.text;
    }
}

TEST(CellProperties, GetTextWithTheBitOffReturnsOne)
{
    CellProperties cell;
    cell.text = "hidden";
    QString out = "untouched";
    EXPECT_EQ(cell.GetTextProperty(out), 1);
    EXPECT_EQ(out, "untouched");
    cell.SetTextProperty("shown");
    EXPECT_EQ(cell.GetTextProperty(out), 0);
    EXPECT_EQ(out, "shown");
}

// A hook layer that paints its own background and counts the reads.
class ReadHook : public GridHooks {
public:
    int reads = 0;
    bool setBack = false;
    void NotifyCellRead(int col, int row, CellProperties& cell) override
    {
        ++reads;
        if (setBack) {
            cell.flags |= CellHasBackColor;
            cell.backColor = 0x30;
        }
    }
};

class BackProvider : public CellProvider {
public:
    void ProvideCell(CellProperties& cell) override
    {
        cell.flags |= CellHasBackColor | CellHasTextColor;
        cell.backColor = 0x40;
        cell.textColor = 0x41;
    }
};

// Five layers, each laying its own background over the ones below: the
// column default, the stored cell, the read hook, the provider, the style.
TEST(CellResolution, FiveLayersInOrder)
{
    GridSheetState sheet;
    sheet.columnCount = 2;
    sheet.rowCount = 3;
    sheet.columns.resize(2);
    for (int c = 0; c < 2; ++c) {
        sheet.columns[c].sourceColumn = c;
        sheet.columns[c].columnDefaultCell = std::make_unique<CellProperties>();
    }
    CellProperties& base = *sheet.columns[0].columnDefaultCell;
    base.flags = CellHasBackColor | CellHasAlign | CellHasFont;
    base.backColor = 0x10;
    base.align = 34;

    BackProvider provider;
    CellProperties style;
    style.flags = CellHasBackColor;
    style.backColor = 0x50;

    struct Layer { bool stored, hook, provider, style; ColourRef expected; };
    const Layer layers[] = {
        {false, false, false, false, 0x10},
        {true, false, false, false, 0x20},
        {true, true, false, false, 0x30},
        {true, true, true, false, 0x40},
        {true, true, true, true, 0x50},
    };
    for (const Layer& layer : layers) {
        sheet.dataSource->RemoveAllCells();
        if (layer.stored) {
            CellProperties stored;
            stored.SetTextProperty("x");
            stored.flags |= CellHasBackColor;
            stored.backColor = 0x20;
            if (layer.provider) {
                stored.flags |= CellHasProvider;
                stored.provider = &provider;
            }
            if (layer.style) {
                stored.flags |= CellHasStyleCell;
                stored.styleCell = &style;
            }
            sheet.dataSource->StoreCell(0, 1, stored);
        }
        ReadHook hook;
        hook.setBack = layer.hook;
        CellProperties cell;
        ResolveCell(sheet, hook, 0, 1, cell);
        EXPECT_EQ(cell.backColor, layer.expected);
        EXPECT_EQ(cell.align, 34);  // the base layer's other properties stay
        EXPECT_EQ(hook.reads, 1);
    }
}

TEST(CellResolution, RowPastTheEndGivesTheBaseOnly)
{
    GridSheetState sheet;
    sheet.columnCount = 1;
    sheet.rowCount = 2;
    sheet.columns.resize(1);
    CellProperties stored;
    stored.SetTextProperty("beyond");
    sheet.dataSource->StoreCell(0, 5, stored);
    ReadHook hook;
    CellProperties cell;
    ResolveCell(sheet, hook, 0, 5, cell);
    EXPECT_FALSE(cell.Has(CellHasText));
    EXPECT_EQ(hook.reads, 0);
}

TEST(CellResolution, HeadingCellsStartFromTheHeadingDefault)
{
    GridSheetState sheet;
    sheet.columnCount = 1;
    sheet.rowCount = 1;
    sheet.columns.resize(1);
    ReadHook hook;
    CellProperties cell;
    ResolveCell(sheet, hook, 0, -1, cell);
    EXPECT_EQ(cell.backColor, SystemColour(SystemColourId::ButtonFace));
    EXPECT_EQ(cell.border, BorderRaised);
    EXPECT_EQ(cell.align, 36);
    // A column past the end is resolved from the same default.
    CellProperties past;
    ResolveCell(sheet, hook, 3, 0, past);
    EXPECT_EQ(past.border, BorderRaised);
}

TEST(CellResolution, AColumnReadsItsOwnSourceColumn)
{
    GridSheetState sheet;
    sheet.columnCount = 2;
    sheet.rowCount = 1;
    sheet.columns.resize(2);
    sheet.columns[0].sourceColumn = 1;
    sheet.columns[1].sourceColumn = 0;
    CellProperties stored;
    stored.SetTextProperty("in source column 1");
    sheet.dataSource->StoreCell(1, 0, stored);
    ReadHook hook;
    CellProperties cell;
    ResolveCell(sheet, hook, 0, 0, cell);
    EXPECT_EQ(cell.text, "in source column 1");
}

} // namespace
