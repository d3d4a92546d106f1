#include "shell/worksheet/worksheet_grid.h"

#include "core/text/utf8_text.h"
#include "grid/grid_sheet_state.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/run_progress.h"
#include "shell/frame/wait_cursor.h"
#include "shell/worksheet/worksheet_buttons.h"
#include "shell/worksheet/worksheet_clicks.h"
#include "shell/worksheet/worksheet_header_toggle.h"
#include "shell/worksheet/worksheet_menu.h"
#include "shell/worksheet/worksheet_texts.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace {

void SetAlign(CellProperties& cell, short align)
{
    cell.align = align;
    cell.flags |= CellHasAlign;
}

void SetBorder(CellProperties& cell, short border)
{
    cell.border = border;
    cell.flags |= CellHasBorder;
}

void SetColours(CellProperties& cell, int text, int back)
{
    cell.textColor = static_cast<ColourRef>(text);
    cell.backColor = static_cast<ColourRef>(back);
    cell.flags |= CellHasTextColor | CellHasBackColor;
}

void SetLabelColours(CellProperties& cell)
{
    SetColours(cell, LabelTextColour.current, LabelBackColour.current);
}

// Button cells: yellow text on black, the focus frame collapsed.
constexpr int ButtonTextColour = 0x80FFFF;
constexpr int ButtonBackColour = 0x000000;
constexpr int ButtonCellTypeStyle = 0x10;

constexpr short Left = AlignLeft | AlignVCentre;      // 33
constexpr short Right = AlignRight | AlignVCentre;    // 34
constexpr short Centre = AlignCentre | AlignVCentre;  // 36

int ClampedFontHeight(int height)
{
    return std::clamp(height, MinCellFontHeight, MaxCellFontHeight);
}

// `text` into `target`; an ASCII text reuses the room of the characters
// `target` held, so that writing a table's cells allocates nothing a cell.
void AssignText(QString& target, const std::string& text)
{
    if (text.empty() || !IsAscii(text)) {
        target = QString::fromStdString(text);
        return;
    }
    target.resize(static_cast<qsizetype>(text.size()));
    std::copy(text.begin(), text.end(), reinterpret_cast<char16_t*>(target.data()));
}

} // namespace

WorksheetGrid::WorksheetGrid(QWidget* parent) : CellGrid(parent) {}

WorksheetGrid::~WorksheetGrid() = default;

void WorksheetGrid::MakeFonts()
{
    cellFont = QFont(QStringLiteral("Courier New"));
    cellFont.setStyleHint(QFont::TypeWriter);
    cellFont.setWeight(QFont::Normal);
    cellFont.setPixelSize(ClampedFontHeight(CellFontHeight));
    symbolFont = cellFont;
    charWidth = std::max(1, QFontMetrics(cellFont).horizontalAdvance(QLatin1Char('X')));
}

void WorksheetGrid::NotifySetup()
{
    GridSheetState& s = *currentSheet;
    s.multiSelection = 1;
    s.selection.ClearSelection();
    s.selection.mode = s.wholeRowSelection ? SelectWholeRows : SelectCells;
    s.vScrollMode = 1;
    s.hScrollMode = 1;

    if (BallisticMode.current >= 0 && BallisticMode.current <= 3)
        s.dragScrollPower = BallisticMode.current;
    if (MouseDelay.current >= 0 && MouseDelay.current <= 32000)
        s.dragScrollDelay = MouseDelay.current;
    if (KeyMode.current >= 0 && KeyMode.current <= 1000)
        s.keyAccelDivisor = KeyMode.current;
    if (KeyDelay.current >= 0)
        s.keyRepeatDelay = KeyDelay.current;
    s.popupMenus = 1;

    repaintEnabled = 0;
    MakeFonts();
    elementsTableShown = -1;
    kind = KindFresh;

    symbolLabelStyle = CellProperties();
    SetAlign(symbolLabelStyle, Centre);
    SetBorder(symbolLabelStyle, BorderRaised);
    SetLabelColours(symbolLabelStyle);
    symbolLabelStyle.font = &symbolFont;
    symbolLabelStyle.itemData = SymbolHeadingItemData;
    symbolLabelStyle.flags |= CellHasFont | CellHasItemData;
    s.defaultFont = &cellFont;

    ConfigureStyles();
    groupsAreBodies = 0;
}

void WorksheetGrid::ConfigureStyles()
{
    CellProperties& base = currentSheet->dataDefaultCell;

    numberStyle = base;
    SetAlign(numberStyle, Right);
    SetBorder(numberStyle, BorderRaised);
    SetColours(numberStyle, CellTextColour.current, CellBackColour.current);
    base = numberStyle;

    plainStyle = base;
    centredNumberStyle = base;
    SetAlign(centredNumberStyle, Centre);

    rightLabelStyle = base;
    SetAlign(rightLabelStyle, Right);
    SetBorder(rightLabelStyle, BorderRaised);
    SetLabelColours(rightLabelStyle);
    // Cells nobody writes show the label colours.
    base = rightLabelStyle;

    leftLabelStyle = base;
    SetAlign(leftLabelStyle, Left);
    titleStyle = base;
    SetAlign(titleStyle, Centre);
    labelStyle = base;
    SetAlign(labelStyle, Left);
    SetBorder(labelStyle, BorderRaised);
    SetLabelColours(labelStyle);
    headingStyle = base;
    SetAlign(headingStyle, Centre);
    SetBorder(headingStyle, BorderRaised);
    SetLabelColours(headingStyle);
    columnHeaderStyle = base;
    SetAlign(columnHeaderStyle, Centre);
    SetColours(columnHeaderStyle, 0x000000, static_cast<int>(SystemColour(SystemColourId::ButtonFace)));
}

void WorksheetGrid::WriteStyledCell(int col, int row, CellProperties& style, const std::string& text,
                                    const std::string& extraText, bool widen)
{
    AssignText(style.text, text);
    style.dataType = CellDataText;
    style.flags |= CellHasText | CellHasDataType;
    if (extraText.empty()) {
        style.extraText.clear();
        style.flags &= ~static_cast<std::uint32_t>(CellHasExtraText);
    } else {
        style.extraText = QString::fromStdString(extraText);
        style.flags |= CellHasExtraText;
    }
    WriteCell(col, row, style);
    if (widen)
        WidenColumn(col, text);
}

CellProperties& WorksheetGrid::Style(PresetStyle style)
{
    switch (style) {
    case PresetStyle::SymbolLabel:
        return symbolLabelStyle;
    case PresetStyle::Number:
        return numberStyle;
    case PresetStyle::Plain:
        return plainStyle;
    case PresetStyle::CentredNumber:
        return centredNumberStyle;
    case PresetStyle::RightLabel:
        return rightLabelStyle;
    case PresetStyle::LeftLabel:
        return leftLabelStyle;
    case PresetStyle::Title:
        return titleStyle;
    case PresetStyle::Label:
        return labelStyle;
    case PresetStyle::Heading:
        return headingStyle;
    case PresetStyle::ColumnHeader:
        return columnHeaderStyle;
    }
    return plainStyle;
}

void WorksheetGrid::StoreStyledCell(int col, int row, PresetStyle style, const std::string& text,
                                    const std::string& extraText)
{
    WriteStyledCell(col, row, Style(style), text, extraText, false);
}

void WorksheetGrid::StoreButtonCell(int col, int row, const std::string& text)
{
    // The button type is registered once, by the first button written.
    if (buttonCellType.typeId <= 0)
        (void)RegisterCellType(&buttonCellType);
    CellProperties button = plainStyle;
    button.cellTypeId = buttonCellType.typeId;
    button.typeStyle = ButtonCellTypeStyle;
    button.flags |= CellHasCellTypeId | CellHasTypeStyle;
    SetColours(button, ButtonTextColour, ButtonBackColour);
    WriteStyledCell(col, row, button, text, {}, false);
}

void WorksheetGrid::MergeCellRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    (void)CellGrid::MergeCellRange(firstCol, firstRow, lastCol, lastRow);
}

void WorksheetGrid::SetRowCount(int rows)
{
    (void)CellGrid::SetRowCount(rows, 1);
}

void WorksheetGrid::HideGrid()
{
    hide();
    // The screen shows the new window without cells at once: a computation
    // runs inside its command, and whatever was on the screen before would
    // otherwise stay there until it ends.
    if (QWidget* view = parentWidget()) {
        QWidget* frame = view->parentWidget() ? view->parentWidget() : view;
        if (frame->isVisible())
            frame->repaint();
    }
}

void WorksheetGrid::ShowGrid()
{
    show();
}

void WorksheetGrid::CopyCellBlockVertical(int sourceCol, int sourceFirstRow, int targetCol, int targetFirstRow,
                                          int count)
{
    const int columns = currentSheet->columnCount;
    if (sourceCol >= columns || targetCol >= columns)
        return;
    for (int i = 0; i < count; ++i) {
        ReadCell(sourceCol, sourceFirstRow + i, readCell);
        WriteCell(targetCol, targetFirstRow + i, readCell);
    }
}

void WorksheetGrid::CopyCellBlockHorizontal(int sourceRow, int sourceFirstCol, int targetRow, int targetFirstCol,
                                            int count)
{
    const int columns = currentSheet->columnCount;
    for (int i = 0; i < count; ++i) {
        const int from = sourceFirstCol + i;
        const int to = targetFirstCol + i;
        if (from >= columns || to >= columns)
            continue;
        ReadCell(from, sourceRow, readCell);
        WriteCell(to, targetRow, readCell);
    }
}

std::string CopiedCellText(const CellProperties& cell)
{
    const bool symbol = cell.Has(CellHasItemData) && cell.itemData == SymbolHeadingItemData;
    return (symbol ? cell.extraText : cell.text).toStdString();
}

std::string WorksheetGrid::PaddedCellText(int col, int row, int& lastColumn)
{
    lastColumn = col;
    // A fresh cell: a read clears only the flags, so a reused one would
    // keep the strings of the cell read before it.
    const CellProperties cell = CellAsDrawn(*this, col, row);
    const std::string text = CopiedCellText(cell);
    const bool centred = (cell.align & AlignCentre) != 0;
    const int columns = currentSheet->columnCount;
    if (!cell.IsJoined())
        return PadCellText(text, ColumnTextWidth(col), centred);
    if (cell.joinOrigin == 0) {
        // Inside a block (the rows below its first): blank up to the block's
        // last column, padded like the others so columns line up.
        const int originCol = col + cell.joinCols;
        CellProperties origin;
        ReadCell(originCol, row + cell.joinRows, origin);
        lastColumn = std::min(columns - 1, std::max(col, originCol + origin.joinCols));
        return PadCellText(std::string(), ColumnsTextWidth(col, lastColumn), centred);
    }
    lastColumn = std::min(columns - 1, col + cell.joinCols);
    return PadCellText(text, ColumnsTextWidth(col, lastColumn), centred);
}

int WorksheetGrid::ColumnsTextWidth(int firstCol, int lastCol)
{
    int width = 0;
    for (int c = firstCol; c <= lastCol; ++c)
        width += ColumnTextWidth(c);
    return width;
}

CellProperties CellAsDrawn(CellGrid& grid, int col, int row)
{
    CellProperties cell;
    grid.ReadCellResolved(col, row, cell);
    return cell;
}

void WorksheetGrid::ChangeFontSize(int step)
{
    CellFontHeight = ClampedFontHeight(ClampedFontHeight(CellFontHeight) + step);
    if (CellFontHeight + 1 >= 1 && CellFontHeight + 1 <= 1024)
        currentSheet->defaultRowHeight = CellFontHeight + 1;
    MakeFonts();
}

void WorksheetGrid::SetColumnPixelWidths()
{
    const int columns = currentSheet->columnCount;
    for (int c = 0; c < columns; ++c)
        SetColumnWidth(c, (ColumnTextWidth(c) + 1) * charWidth);
}

void WorksheetGrid::NotifyTopHeadingLeftButton(int col, int row, int down, const GridRect& rect, QPoint point,
                                               int handled)
{
    ToggleHeaderUnit(*this, col, row, down);
}

void WorksheetGrid::NotifyCellLeftButton(int col, int row, int down, const GridRect& rect, QPoint point, int handled)
{
    CellClicked(*this, col, row, down, QGuiApplication::keyboardModifiers());
}

int WorksheetGrid::NotifyCellType(int typeId, int col, int row, int eventCode, const QVariant& parameter)
{
    return CellButtonClicked(*this, typeId, col, row, eventCode);
}

int WorksheetGrid::AllowMenu(int col, int row, int section)
{
    return BuildSheetMenu(*this);
}

void WorksheetGrid::NotifyMenuCommand(int col, int row, int section, int commandId)
{
    SheetMenuCommand(*this, col, row, section, commandId);
}
