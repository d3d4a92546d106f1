#include "grid/packed_cell.h"

#include "grid/cell_properties.h"

#include <QByteArray>

#include <cstring>

namespace grid {
namespace {

// ---- writing ----

// Writes a packed cell into room sized beforehand.
class Writer {
public:
    explicit Writer(char* p) : p_(p) {}

    char* Position() const { return p_; }

    void Bytes(const void* bytes, std::size_t size)
    {
        std::memcpy(p_, bytes, size);
        p_ += size;
    }

    template <typename T>
    void Value(T value)
    {
        Bytes(&value, sizeof value);
    }

    // Seven bits a byte, the low ones first; the top bit says more follow.
    void Count(std::size_t count)
    {
        while (count >= 0x80) {
            *p_++ = static_cast<char>((count & 0x7F) | 0x80);
            count >>= 7;
        }
        *p_++ = static_cast<char>(count);
    }

    // The character count and whether they are two-byte, then the characters.
    void Text(const QString& text)
    {
        const std::size_t size = static_cast<std::size_t>(text.size());
        const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
        char* start = p_;
        // Written a byte a character, then rewritten two bytes a character
        // when one of them does not fit in Latin-1.
        Count(size << 1);
        char* out = p_;
        char16_t all = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const char16_t unit = units[i];
            all |= unit;
            out[i] = static_cast<char>(static_cast<unsigned char>(unit));
        }
        if (all <= 0xFF) {
            p_ = out + size;
            return;
        }
        p_ = start;
        Count((size << 1) | 1);
        Bytes(units, size * sizeof(char16_t));
    }

private:
    char* p_;
};

constexpr std::size_t MostCountBytes = 10;
// More than the flags and every fixed-size property take together.
constexpr std::size_t MostFixedBytes = 128;

using C = CellProperties;
static_assert(sizeof(C::flags) + sizeof(C::dataType) + sizeof(C::itemData) + sizeof(C::cellTypeId)
                      + sizeof(C::typeStyle) + sizeof(C::textColor) + sizeof(C::backColor) + sizeof(C::hiTextColor)
                      + sizeof(C::hiBackColor) + sizeof(C::border) + sizeof(C::borderPen) + sizeof(C::font)
                      + sizeof(C::bitmap) + sizeof(C::align) + sizeof(C::joinOrigin) + sizeof(C::joinRows)
                      + sizeof(C::joinCols) + sizeof(C::provider) + sizeof(C::styleCell) + sizeof(C::readOnly)
                      + sizeof(C::decimals)
                  <= MostFixedBytes);

std::size_t MostTextBytes(const QString& text)
{
    return MostCountBytes + static_cast<std::size_t>(text.size()) * sizeof(QChar);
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

std::size_t MostPackedSize(const CellProperties& cell)
{
    const std::uint32_t f = cell.flags;
    std::size_t most = MostFixedBytes;
    if (f & CellHasText) most += MostTextBytes(cell.text);
    if (f & CellHasLabel) most += MostTextBytes(cell.label);
    if (f & CellHasExtraText) most += MostTextBytes(cell.extraText);
    if (f & CellHasData) most += MostCountBytes + static_cast<std::size_t>(cell.data.size());
    return most;
}

void AppendPackedCell(const CellProperties& cell, std::vector<char>& out)
{
    const std::size_t at = out.size();
    out.resize(at + MostPackedSize(cell));
    out.resize(at + PackCell(cell, out.data() + at));
}

std::size_t PackCell(const CellProperties& cell, char* room)
{
    Writer w(room);
    const std::uint32_t f = cell.flags;
    w.Value(f);
    if (f & CellHasText) w.Text(cell.text);
    if (f & CellHasLabel) w.Text(cell.label);
    if (f & CellHasExtraText) w.Text(cell.extraText);
    if (f & CellHasDataType) w.Value(cell.dataType);
    if (f & CellHasItemData) w.Value(cell.itemData);
    if (f & CellHasCellTypeId) w.Value(cell.cellTypeId);
    if (f & CellHasTypeStyle) w.Value(cell.typeStyle);
    if (f & CellHasTextColor) w.Value(cell.textColor);
    if (f & CellHasBackColor) w.Value(cell.backColor);
    if (f & CellHasHiTextColor) w.Value(cell.hiTextColor);
    if (f & CellHasHiBackColor) w.Value(cell.hiBackColor);
    if (f & CellHasBorder) w.Value(cell.border);
    if (f & CellHasBorderPen) w.Value(cell.borderPen);
    if (f & CellHasFont) w.Value(cell.font);
    if (f & CellHasBitmap) w.Value(cell.bitmap);
    if (f & CellHasAlign) w.Value(cell.align);
    if (f & CellHasData) {
        w.Count(static_cast<std::size_t>(cell.data.size()));
        w.Bytes(cell.data.constData(), static_cast<std::size_t>(cell.data.size()));
    }
    if (f & CellHasJoin) {
        w.Value(cell.joinOrigin);
        w.Value(cell.joinRows);
        w.Value(cell.joinCols);
    }
    if (f & CellHasProvider) w.Value(cell.provider);
    if (f & CellHasStyleCell) w.Value(cell.styleCell);
    if (f & CellHasReadOnly) w.Value(cell.readOnly);
    if (f & CellHasDecimals) w.Value(cell.decimals);
    return static_cast<std::size_t>(w.Position() - room);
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
