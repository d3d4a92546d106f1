#include "grid/packed_cell.h"

#include "grid/cell_properties.h"

#include <QByteArray>

#include <cstring>

namespace grid {
namespace {

// ---- writing ----

void AppendBytes(std::vector<char>& out, const void* bytes, std::size_t size)
{
    const char* p = static_cast<const char*>(bytes);
    out.insert(out.end(), p, p + size);
}

template <typename T>
void AppendValue(std::vector<char>& out, T value)
{
    AppendBytes(out, &value, sizeof value);
}

// Seven bits a byte, the low ones first; the top bit says more follow.
void AppendCount(std::vector<char>& out, std::size_t count)
{
    while (count >= 0x80) {
        out.push_back(static_cast<char>((count & 0x7F) | 0x80));
        count >>= 7;
    }
    out.push_back(static_cast<char>(count));
}

bool FitsLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// The character count and whether they are two-byte, then the characters.
void AppendText(std::vector<char>& out, const QString& text)
{
    const std::size_t size = static_cast<std::size_t>(text.size());
    if (FitsLatin1(text)) {
        AppendCount(out, size << 1);
        for (const QChar c : text)
            out.push_back(static_cast<char>(static_cast<unsigned char>(c.unicode())));
        return;
    }
    AppendCount(out, (size << 1) | 1);
    AppendBytes(out, text.constData(), size * sizeof(QChar));
}

// ---- reading ----

// Reads what a packed cell holds, into `target` when there is one.
class Reader {
public:
    explicit Reader(const char* p) : p_(p) {}

    const char* Position() const { return p_; }

    template <typename T>
    void Value(T* out)
    {
        if (out)
            std::memcpy(out, p_, sizeof(T));
        p_ += sizeof(T);
    }

    std::size_t Count()
    {
        std::size_t count = 0;
        int shift = 0;
        for (;;) {
            const unsigned char byte = static_cast<unsigned char>(*p_++);
            count |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                return count;
            shift += 7;
        }
    }

    void Text(QString* out)
    {
        const std::size_t header = Count();
        const std::size_t size = header >> 1;
        const bool wide = (header & 1) != 0;
        if (out) {
            if (wide) {
                QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
                std::memcpy(text.data(), p_, size * sizeof(QChar));
                *out = std::move(text);
            } else {
                *out = QString::fromLatin1(p_, static_cast<qsizetype>(size));
            }
        }
        p_ += wide ? size * sizeof(QChar) : size;
    }

    bool TextIsEmpty()
    {
        return Count() >> 1 == 0;
    }

    void Block(QByteArray* out)
    {
        const std::size_t size = Count();
        if (out)
            *out = QByteArray(p_, static_cast<qsizetype>(size));
        p_ += size;
    }

private:
    const char* p_;
};

template <typename T>
T* Field(CellProperties* target, T CellProperties::*member)
{
    return target ? &(target->*member) : nullptr;
}

// Reads a packed cell over `target` (or only walks it when null); returns
// the position after it.
const char* ReadPacked(const char* packed, CellProperties* target)
{
    Reader in(packed);
    std::uint32_t f = 0;
    in.Value(&f);
    if (target)
        target->flags |= f;
    if (f & CellHasText) in.Text(Field(target, &CellProperties::text));
    if (f & CellHasLabel) in.Text(Field(target, &CellProperties::label));
    if (f & CellHasExtraText) in.Text(Field(target, &CellProperties::extraText));
    if (f & CellHasDataType) in.Value(Field(target, &CellProperties::dataType));
    if (f & CellHasItemData) in.Value(Field(target, &CellProperties::itemData));
    if (f & CellHasCellTypeId) in.Value(Field(target, &CellProperties::cellTypeId));
    if (f & CellHasTypeStyle) in.Value(Field(target, &CellProperties::typeStyle));
    if (f & CellHasTextColor) in.Value(Field(target, &CellProperties::textColor));
    if (f & CellHasBackColor) in.Value(Field(target, &CellProperties::backColor));
    if (f & CellHasHiTextColor) in.Value(Field(target, &CellProperties::hiTextColor));
    if (f & CellHasHiBackColor) in.Value(Field(target, &CellProperties::hiBackColor));
    if (f & CellHasBorder) in.Value(Field(target, &CellProperties::border));
    if (f & CellHasBorderPen) in.Value(Field(target, &CellProperties::borderPen));
    if (f & CellHasFont) in.Value(Field(target, &CellProperties::font));
    if (f & CellHasBitmap) in.Value(Field(target, &CellProperties::bitmap));
    if (f & CellHasAlign) in.Value(Field(target, &CellProperties::align));
    if (f & CellHasData) in.Block(Field(target, &CellProperties::data));
    if (f & CellHasJoin) {
        in.Value(Field(target, &CellProperties::joinOrigin));
        in.Value(Field(target, &CellProperties::joinRows));
        in.Value(Field(target, &CellProperties::joinCols));
    }
    if (f & CellHasProvider) in.Value(Field(target, &CellProperties::provider));
    if (f & CellHasStyleCell) in.Value(Field(target, &CellProperties::styleCell));
    if (f & CellHasReadOnly) in.Value(Field(target, &CellProperties::readOnly));
    if (f & CellHasDecimals) in.Value(Field(target, &CellProperties::decimals));
    return in.Position();
}

} // namespace

void AppendPackedCell(const CellProperties& cell, std::vector<char>& out)
{
    const std::uint32_t f = cell.flags;
    AppendValue(out, f);
    if (f & CellHasText) AppendText(out, cell.text);
    if (f & CellHasLabel) AppendText(out, cell.label);
    if (f & CellHasExtraText) AppendText(out, cell.extraText);
    if (f & CellHasDataType) AppendValue(out, cell.dataType);
    if (f & CellHasItemData) AppendValue(out, cell.itemData);
    if (f & CellHasCellTypeId) AppendValue(out, cell.cellTypeId);
    if (f & CellHasTypeStyle) AppendValue(out, cell.typeStyle);
    if (f & CellHasTextColor) AppendValue(out, cell.textColor);
    if (f & CellHasBackColor) AppendValue(out, cell.backColor);
    if (f & CellHasHiTextColor) AppendValue(out, cell.hiTextColor);
    if (f & CellHasHiBackColor) AppendValue(out, cell.hiBackColor);
    if (f & CellHasBorder) AppendValue(out, cell.border);
    if (f & CellHasBorderPen) AppendValue(out, cell.borderPen);
    if (f & CellHasFont) AppendValue(out, cell.font);
    if (f & CellHasBitmap) AppendValue(out, cell.bitmap);
    if (f & CellHasAlign) AppendValue(out, cell.align);
    if (f & CellHasData) {
        AppendCount(out, static_cast<std::size_t>(cell.data.size()));
        AppendBytes(out, cell.data.constData(), static_cast<std::size_t>(cell.data.size()));
    }
    if (f & CellHasJoin) {
        AppendValue(out, cell.joinOrigin);
        AppendValue(out, cell.joinRows);
        AppendValue(out, cell.joinCols);
    }
    if (f & CellHasProvider) AppendValue(out, cell.provider);
    if (f & CellHasStyleCell) AppendValue(out, cell.styleCell);
    if (f & CellHasReadOnly) AppendValue(out, cell.readOnly);
    if (f & CellHasDecimals) AppendValue(out, cell.decimals);
}

void OverlayPackedCell(const char* packed, CellProperties& target)
{
    (void)ReadPacked(packed, &target);
}

std::uint32_t PackedFlags(const char* packed)
{
    std::uint32_t f = 0;
    std::memcpy(&f, packed, sizeof f);
    return f;
}

QString PackedText(const char* packed)
{
    QString text;
    if (PackedFlags(packed) & CellHasText) {
        Reader in(packed + sizeof(std::uint32_t));
        in.Text(&text);
    }
    return text;
}

bool PackedTextIsEmpty(const char* packed)
{
    if ((PackedFlags(packed) & CellHasText) == 0)
        return true;
    Reader in(packed + sizeof(std::uint32_t));
    return in.TextIsEmpty();
}

std::size_t PackedSize(const char* packed)
{
    return static_cast<std::size_t>(ReadPacked(packed, nullptr) - packed);
}

} // namespace grid
