/*
 * Copies cell properties and gives typed access to a cell's text. OverlayProperties copies each
 * property whose bit is set in the source and ORs the source bits into the target, so properties
 * the source leaves unset stay as the target had them. The typed setters store numbers and text as
 * the text property and record the data type. The getters read that text back, parsing a leading
 * number when a number or truth value is wanted.
 */
#include "grid/cell_properties.h"

#include "grid/number_text.h"

int OverlayProperties(const CellProperties& source, CellProperties& target)
{
    const std::uint32_t f = source.flags;
    target.flags |= f;
    if (f & CellHasProvider) target.provider = source.provider;
    if (f & CellHasStyleCell) target.styleCell = source.styleCell;
    if (f & CellHasText) target.text = source.text;
    if (f & CellHasLabel) target.label = source.label;
    if (f & CellHasExtraText) target.extraText = source.extraText;
    if (f & CellHasDataType) target.dataType = source.dataType;
    if (f & CellHasReadOnly) target.readOnly = source.readOnly;
    if (f & CellHasItemData) target.itemData = source.itemData;
    if (f & CellHasDecimals) target.decimals = source.decimals;
    if (f & CellHasCellTypeId) target.cellTypeId = source.cellTypeId;
    if (f & CellHasTypeStyle) target.typeStyle = source.typeStyle;
    if (f & CellHasTextColor) target.textColor = source.textColor;
    if (f & CellHasBackColor) target.backColor = source.backColor;
    if (f & CellHasHiTextColor) target.hiTextColor = source.hiTextColor;
    if (f & CellHasHiBackColor) target.hiBackColor = source.hiBackColor;
    if (f & CellHasBorder) target.border = source.border;
    if (f & CellHasBorderPen) target.borderPen = source.borderPen;
    if (f & CellHasFont) target.font = source.font;
    if (f & CellHasBitmap) target.bitmap = source.bitmap;
    if (f & CellHasAlign) target.align = source.align;
    if (f & CellHasData) {
        // A deep copy: the block belongs to the target from now on.
        target.data = QByteArray(source.data.constData(), source.data.size());
    }
    if (f & CellHasJoin) {
        target.joinOrigin = source.joinOrigin;
        target.joinRows = source.joinRows;
        target.joinCols = source.joinCols;
    }
    return 0;
}

int CellProperties::SetTextProperty(const QString& value)
{
    text = value;
    // Setting text also sets the data type to text, so a cell that held a number reads as text
    // afterwards.
    flags |= CellHasText | CellHasDataType;
    dataType = CellDataText;
    return 0;
}

int CellProperties::GetTextProperty(QString& out) const
{
    if (!Has(CellHasText))
        return 1;
    out = text;
    return 0;
}

int CellProperties::SetNumberProperty(double value)
{
    // Without decimals the text has six, as "%lf" writes it. Decimals
    // beyond what a double holds only add zeros; keep them bounded.
    int places = 6;
    // Decimals are clamped to 0..60: a count of -3 gives 0 places and 75 gives 60.
    if (Has(CellHasDecimals))
        places = decimals < 0 ? 0 : (decimals > 60 ? 60 : decimals);
    text = grid::FixedText(value, places);
    flags |= CellHasText | CellHasDataType;
    dataType = CellDataNumber;
    return 0;
}

double CellProperties::GetNumberProperty() const
{
    // Without the text bit the number is 0.0; otherwise only the leading numeric part of the text
    // counts.
    if (!Has(CellHasText))
        return 0.0;
    return grid::LeadingDouble(text);
}

bool CellProperties::GetBoolProperty() const
{
    // True for text starting with T or t, or whose leading integer is nonzero; empty text and "0"
    // are false.
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first == QLatin1Char('T') || first == QLatin1Char('t'))
        return true;
    return grid::LeadingLong(text) != 0;
}
