/*
 * Tests the packed cell byte format. grid::AppendPackedCell appends a cell's flagged properties to
 * a byte vector, and OverlayPackedCell, PackedSize, PackedFlags, PackedText and PackedTextIsEmpty
 * read those bytes back where they lie. Each test packs one CellProperties. It then checks the
 * length the bytes report against the vector's size, or overlays them onto a default or prefilled
 * cell and compares field by field. The cases cover a cell with every flag set, an unaligned
 * start, properties whose bit is off, text counts of one, two and three bytes, and texts beyond
 * ASCII.
 */
#include "grid/packed_cell.h"

#include "grid/cell_properties.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Packs into a fresh vector, so the packed cell starts at index 0 and bytes.size() is exactly its
// packed length.
std::vector<char> Packed(const CellProperties& cell)
{
    std::vector<char> bytes;
    grid::AppendPackedCell(cell, bytes);
    return bytes;
}

// A cell setting every property, each to a value unlike the defaults.
CellProperties EveryProperty()
{
    // Only the addresses of pens, fonts, bitmaps and providers are stored.
    static int pen, font, bitmap, provider;
    // The objects are static, so each call hands out the same addresses. Two cells built by
    // separate calls therefore compare equal on their pointer fields.
    static CellProperties style;
    CellProperties cell;
    cell.flags = CellHasText | CellHasLabel | CellHasExtraText | CellHasDataType | CellHasItemData |
                 CellHasCellTypeId | CellHasTypeStyle | CellHasTextColor | CellHasBackColor | CellHasHiTextColor |
                 CellHasHiBackColor | CellHasBorder | CellHasBorderPen | CellHasFont | CellHasBitmap | CellHasAlign |
                 CellHasData | CellHasJoin | CellHasProvider | CellHasStyleCell | CellHasReadOnly | CellHasDecimals;
    cell.text = "  12.345678";
    cell.label = QString::fromUtf8("\xce\xa9 label");  // Omega: two bytes a character
    cell.extraText = QString::fromUtf8("45\xc2\xb0 30'");  // the degree sign fits Latin-1
    cell.dataType = CellDataNumber;
    cell.itemData = -6;
    cell.cellTypeId = 4;
    cell.typeStyle = 0x10;
    cell.textColor = 0x80FFFF;
    cell.backColor = 0x9B9B00;
    cell.hiTextColor = 0x010203;
    cell.hiBackColor = 0xFFFFFF;
    cell.border = BorderRaised | BorderLeft;
    cell.borderPen = reinterpret_cast<const QPen*>(&pen);
    cell.font = reinterpret_cast<const QFont*>(&font);
    cell.bitmap = reinterpret_cast<const QPixmap*>(&bitmap);
    cell.align = 34;
    cell.data = QByteArray("\x00\x01\xFF\x7F", 4);
    cell.joinOrigin = 0;
    cell.joinRows = -1;
    cell.joinCols = -2;
    cell.provider = reinterpret_cast<CellProvider*>(&provider);
    cell.styleCell = &style;
    cell.readOnly = 1;
    cell.decimals = 3;
    return cell;
}

// Every field is compared, pointers by address only. A format that dropped or shifted one field
// fails at that field rather than somewhere later.
void ExpectSameProperties(const CellProperties& a, const CellProperties& b)
{
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.label, b.label);
    EXPECT_EQ(a.extraText, b.extraText);
    EXPECT_EQ(a.dataType, b.dataType);
    EXPECT_EQ(a.itemData, b.itemData);
    EXPECT_EQ(a.cellTypeId, b.cellTypeId);
    EXPECT_EQ(a.typeStyle, b.typeStyle);
    EXPECT_EQ(a.textColor, b.textColor);
    EXPECT_EQ(a.backColor, b.backColor);
    EXPECT_EQ(a.hiTextColor, b.hiTextColor);
    EXPECT_EQ(a.hiBackColor, b.hiBackColor);
    EXPECT_EQ(a.border, b.border);
    EXPECT_EQ(a.borderPen, b.borderPen);
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.bitmap, b.bitmap);
    EXPECT_EQ(a.align, b.align);
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(a.joinOrigin, b.joinOrigin);
    EXPECT_EQ(a.joinRows, b.joinRows);
    EXPECT_EQ(a.joinCols, b.joinCols);
    EXPECT_EQ(a.provider, b.provider);
    EXPECT_EQ(a.styleCell, b.styleCell);
    EXPECT_EQ(a.readOnly, b.readOnly);
    EXPECT_EQ(a.decimals, b.decimals);
}

TEST(PackedCell, EveryPropertyComesBackAsStored)
{
    const CellProperties cell = EveryProperty();
    const std::vector<char> bytes = Packed(cell);
    // PackedSize works from the bytes alone. Equality with the vector's size shows the writer
    // added no stray bytes and the reader counts none short.
    EXPECT_EQ(grid::PackedSize(bytes.data()), bytes.size());
    EXPECT_EQ(grid::PackedFlags(bytes.data()), cell.flags);
    CellProperties back;
    grid::OverlayPackedCell(bytes.data(), back);
    ExpectSameProperties(back, cell);
}

// The bytes are read where they lie, at any alignment.
TEST(PackedCell, ReadsFromAnOddAddress)
{
    const CellProperties cell = EveryProperty();
    // One leading byte puts the packed cell at an odd address. Any read that assumed aligned
    // four-byte fields would then be misaligned.
    std::vector<char> bytes(1, 'x');
    grid::AppendPackedCell(cell, bytes);
    CellProperties back;
    grid::OverlayPackedCell(bytes.data() + 1, back);
    ExpectSameProperties(back, cell);
    EXPECT_EQ(grid::PackedText(bytes.data() + 1), cell.text);
}

TEST(PackedCell, OverlayKeepsWhatThePackedCellDoesNotSet)
{
    CellProperties source;
    source.flags = CellHasBackColor;
    source.backColor = 0x00FF00;
    source.text = "not stored";  // its bit is off
    const std::vector<char> bytes = Packed(source);
    // Only the four-byte flags word and one ColourRef are written. The text, whose bit is off,
    // takes no bytes even though its field holds characters.
    EXPECT_EQ(bytes.size(), sizeof(std::uint32_t) + sizeof(ColourRef));
    CellProperties target;
    target.SetTextProperty("kept");
    target.flags |= CellHasAlign;
    target.align = 36;
    grid::OverlayPackedCell(bytes.data(), target);
    // The packed flags are added to the target's own. SetTextProperty gave the target Text and
    // DataType, it already had Align, and it gains BackColor from the packed bytes.
    EXPECT_EQ(target.flags, CellHasText | CellHasDataType | CellHasAlign | CellHasBackColor);
    EXPECT_EQ(target.text, "kept");
    EXPECT_EQ(target.align, 36);
    EXPECT_EQ(target.backColor, 0x00FF00u);
}

TEST(PackedCell, NumberCellTakesOneByteACharacter)
{
    CellProperties cell;
    // SetTextProperty also sets the data type bit, so the dataType short is packed after the text.
    // This ASCII number text takes one byte per character.
    cell.SetTextProperty("  12.345678");
    cell.dataType = CellDataNumber;
    const std::vector<char> bytes = Packed(cell);
    // flags, the count byte, eleven characters, the data type.
    EXPECT_EQ(bytes.size(), 4u + 1u + 11u + 2u);
}

TEST(PackedCell, Texts)
{
    const QString texts[] = {
        QString(),
        "",
        "x",
        QString(127, QLatin1Char('a')),   // the longest one-byte count
        QString(128, QLatin1Char('b')),   // a two-byte count
        QString(70000, QLatin1Char('c')), // a three-byte count
        QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xc2\xb7 \xc2\xb0"),  // Latin-1 beyond ASCII
        QString::fromUtf8("\xce\xb1\xce\xb2 \xe2\x99\x83 12"),     // Greek and a planet sign
        QString::fromUtf8("\xf0\x9f\x8c\x99"),                    // a surrogate pair
    };
    // Each text is checked three ways: the length read from the bytes, the text read by PackedText
    // alone, and a full overlay onto a default cell. A null QString and "" both round-trip as
    // empty.
    for (const QString& text : texts) {
        CellProperties cell;
        cell.SetTextProperty(text);
        const std::vector<char> bytes = Packed(cell);
        EXPECT_EQ(grid::PackedSize(bytes.data()), bytes.size()) << text.size();
        EXPECT_EQ(grid::PackedText(bytes.data()), text) << text.size();
        EXPECT_EQ(grid::PackedTextIsEmpty(bytes.data()), text.isEmpty()) << text.size();
        CellProperties back;
        grid::OverlayPackedCell(bytes.data(), back);
        EXPECT_EQ(back.text, text) << text.size();
    }
}

TEST(PackedCell, ACellWithoutTextReadsAsAnEmptyText)
{
    CellProperties cell;
    // The characters are not packed because their bit is off. PackedText then reads empty, the
    // same way the store reads a stored cell without text.
    cell.text = "characters without their bit";
    cell.flags = CellHasAlign;
    const std::vector<char> bytes = Packed(cell);
    EXPECT_TRUE(grid::PackedText(bytes.data()).isEmpty());
    EXPECT_TRUE(grid::PackedTextIsEmpty(bytes.data()));
}

TEST(PackedCell, AnEmptyDataBlockKeepsItsBit)
{
    CellProperties cell;
    cell.flags = CellHasData;
    const std::vector<char> bytes = Packed(cell);
    CellProperties back;
    // Prefilling the data with "old" shows that the overlay replaces it with the empty block,
    // rather than skipping a zero-length block.
    back.data = QByteArray("old", 3);
    grid::OverlayPackedCell(bytes.data(), back);
    EXPECT_TRUE(back.Has(CellHasData));
    EXPECT_TRUE(back.data.isEmpty());
}

} // namespace
