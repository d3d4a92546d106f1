#pragma once
// One cell's optional properties. Each property counts only while its bit
// in `flags` is set; an unset property is taken from a lower layer (column
// default, heading default) or from the system default.

#include "grid/colour.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QFont;
class QPen;
class QPixmap;
class CellProperties;

// Set-bits of CellProperties::flags.
enum CellPropertyFlags : std::uint32_t {
    CellHasText = 0x1,
    CellHasLabel = 0x2,
    CellHasExtraText = 0x4,
    CellHasDataType = 0x8,
    CellHasItemData = 0x10,
    CellHasCellTypeId = 0x20,
    CellHasTypeStyle = 0x40,
    CellHasTextColor = 0x80,
    CellHasBackColor = 0x100,
    CellHasHiTextColor = 0x200,
    CellHasHiBackColor = 0x400,
    CellHasBorder = 0x800,
    CellHasBorderPen = 0x1000,
    CellHasFont = 0x2000,
    CellHasBitmap = 0x4000,
    CellHasAlign = 0x8000,
    CellHasData = 0x10000,
    CellHasJoin = 0x20000,
    CellHasProvider = 0x200000,
    CellHasStyleCell = 0x800000,
    CellHasReadOnly = 0x1000000,
    CellHasDecimals = 0x2000000,
};

enum CellDataType : short {
    CellDataText = 1,
    CellDataNumber = 2,
    CellDataBool = 3,
};

enum CellAlignment : short {
    AlignLeft = 0x1,
    AlignRight = 0x2,
    AlignCentre = 0x4,
    AlignBottom = 0x10,
    AlignVCentre = 0x20,
};

enum CellBorder : short {
    BorderLeft = 0x1,
    BorderTop = 0x2,
    BorderRight = 0x4,
    BorderBottom = 0x8,
    BorderDoubleLeft = 0x10,
    BorderDoubleTop = 0x20,
    BorderDoubleRight = 0x40,
    BorderDoubleBottom = 0x80,
    BorderTripleLeft = 0x100,
    BorderTripleTop = 0x200,
    BorderTripleRight = 0x400,
    BorderTripleBottom = 0x800,
    BorderSunken = 0x1000,
    BorderRaised = 0x2000,
};

// An object asked to complete a cell on every resolved read.
class CellProvider {
public:
    virtual ~CellProvider() = default;
    virtual void ProvideCell(CellProperties& cell) = 0;
};

class CellProperties {
public:
    CellProperties() = default;
    // A copy or an assignment copies the whole cell, unset members too, so
    // a cell reused for another keeps nothing of what it held. Laying only
    // the set properties over a cell is OverlayProperties.
    CellProperties(const CellProperties& other) = default;
    CellProperties& operator=(const CellProperties& other) = default;
    CellProperties(CellProperties&& other) noexcept = default;
    CellProperties& operator=(CellProperties&& other) noexcept = default;

    std::uint32_t flags = 0;
    CellProvider* provider = nullptr;           // not owned
    const CellProperties* styleCell = nullptr;  // not owned
    QString text;
    QString label;
    QString extraText;
    short dataType = CellDataText;
    int readOnly = 0;
    int itemData = 0;
    short decimals = 0;
    int cellTypeId = 0;
    int typeStyle = 0;
    ColourRef textColor = 0;
    ColourRef backColor = 0;
    ColourRef hiTextColor = 0;
    ColourRef hiBackColor = 0;
    short border = 0;
    const QPen* borderPen = nullptr;  // not owned
    const QFont* font = nullptr;      // not owned
    const QPixmap* bitmap = nullptr;  // not owned
    short align = 0;
    QByteArray data;  // owned; its size is the data size
    short joinOrigin = 0;
    int joinRows = 0;
    int joinCols = 0;

    bool Has(std::uint32_t bit) const { return (flags & bit) != 0; }
    bool IsJoined() const { return Has(CellHasJoin); }

    int SetTextProperty(const QString& value);
    // 1 when the text bit is off (out untouched), else 0.
    int GetTextProperty(QString& out) const;
    int SetNumberProperty(double value);
    double GetNumberProperty() const;
    bool GetBoolProperty() const;
};

// Lays every property set in `source` over `target`; the target keeps what
// the source does not set. Result 0.
int OverlayProperties(const CellProperties& source, CellProperties& target);
