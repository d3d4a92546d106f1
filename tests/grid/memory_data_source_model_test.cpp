// The memory store against a plain model of what it must hold, over a long
// run of stores (texts longer and shorter than the cell they replace, rows
// of every width, cells past a row's end and before its start, a few
// texts larger than an arena chunk's share), cell and row removals and
// column and row insertions.

#include "grid/cell_properties.h"
#include "grid/memory_data_source.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace {

struct ModelCell {
    QString text;
    bool coloured = false;
};

// Cells by (row, column), and the run of existing rows.
class Model {
public:
    void Store(int col, int row, const ModelCell& cell)
    {
        if (!hasRows_) {
            first_ = last_ = 0;
            hasRows_ = true;
        }
        first_ = std::min(first_, row);
        last_ = std::max(last_, row);
        cells_[{row, col}] = cell;
    }
    void RemoveCell(int col, int row) { cells_.erase({row, col}); }
    bool RowExists(int row) const { return hasRows_ && row >= first_ && row <= last_; }

    // Rows from `row` on move by `step` (+1 after an insert, -1 after a removal).
    void MoveRows(int row, int step)
    {
        std::map<std::pair<int, int>, ModelCell> moved;
        for (const auto& [at, cell] : cells_) {
            if (step < 0 && at.first == row)
                continue;
            const int r = at.first >= row + (step < 0 ? 1 : 0) ? at.first + step : at.first;
            moved[{r, at.second}] = cell;
        }
        cells_.swap(moved);
        last_ += step;
        if (last_ < first_)
            hasRows_ = false;
    }
    // Columns from `col` on (col >= 0) move by `step`, in every row.
    void MoveColumns(int col, int step)
    {
        std::map<std::pair<int, int>, ModelCell> moved;
        for (const auto& [at, cell] : cells_) {
            if (step < 0 && at.second == col)
                continue;
            const int c = at.second >= col + (step < 0 ? 1 : 0) ? at.second + step : at.second;
            moved[{at.first, c}] = cell;
        }
        cells_.swap(moved);
    }
    const ModelCell* At(int col, int row) const
    {
        const auto found = cells_.find({row, col});
        return found == cells_.end() ? nullptr : &found->second;
    }
    bool HasRows() const { return hasRows_; }

private:
    std::map<std::pair<int, int>, ModelCell> cells_;
    bool hasRows_ = false;
    int first_ = 0;
    int last_ = 0;
};

CellProperties AsCell(const ModelCell& model)
{
    CellProperties cell;
    cell.SetTextProperty(model.text);
    if (model.coloured) {
        cell.backColor = 0x123456;
        cell.flags |= CellHasBackColor;
    }
    return cell;
}

QString RandomText(std::mt19937& random)
{
    const int kind = static_cast<int>(random() % 100);
    if (kind == 0)
        return QString(300'000, QLatin1Char('L'));  // larger than a chunk's share
    const int length = static_cast<int>(random() % 40);
    QString text(length, QLatin1Char('a' + static_cast<char>(random() % 26)));
    if (kind < 10 && length > 0)
        text[0] = QChar(0x263D);  // two bytes a character
    return text;
}

void ExpectSame(MemoryDataSource& source, const Model& model, int step)
{
    for (int r = -2; r <= 45; ++r) {
        ASSERT_EQ(source.RowExists(r), model.RowExists(r)) << "row " << r << " after step " << step;
        for (int c = -3; c <= 20; ++c) {
            CellProperties cell;
            const ModelCell* expected = model.At(c, r);
            const int found = source.FetchCell(c, r, cell);
            ASSERT_EQ(found == 0, expected != nullptr) << c << "," << r << " after step " << step;
            if (!expected)
                continue;
            ASSERT_EQ(cell.text, expected->text) << c << "," << r << " after step " << step;
            ASSERT_EQ(cell.Has(CellHasBackColor), expected->coloured) << c << "," << r;
        }
    }
}

TEST(MemoryDataSourceModel, HoldsWhatAPlainModelHoldsThroughALongRunOfChanges)
{
    std::mt19937 random(20261216);
    MemoryDataSource source;
    Model model;
    for (int step = 0; step < 6000; ++step) {
        const int what = static_cast<int>(random() % 100);
        const int row = static_cast<int>(random() % 44) - 1;
        if (what < 70) {
            // Mostly along rows, as the tables fill, sometimes anywhere.
            const int col = what < 60 ? static_cast<int>(random() % 12) : static_cast<int>(random() % 21) - 3;
            const ModelCell cell{RandomText(random), random() % 3 == 0};
            source.StoreCell(col, row, AsCell(cell));
            model.Store(col, row, cell);
        } else if (what < 80) {
            const int col = static_cast<int>(random() % 21) - 3;
            (void)source.RemoveSourceCell(col, row);
            model.RemoveCell(col, row);
        } else if (what < 86) {
            const int col = static_cast<int>(random() % 15);
            (void)source.InsertSourceColumn(col);
            model.MoveColumns(col, 1);
        } else if (what < 92) {
            const int col = static_cast<int>(random() % 15);
            (void)source.RemoveSourceColumn(col);
            model.MoveColumns(col, -1);
        } else if (what < 96) {
            if (model.RowExists(row) && row < 40) {
                model.MoveRows(row, 1);
            }
            if (source.RowExists(row) && row < 40)
                (void)source.InsertSourceRow(row);
        } else {
            if (model.RowExists(row))
                model.MoveRows(row, -1);
            (void)source.RemoveSourceRow(row);
        }
        if (step % 20 == 0)
            ExpectSame(source, model, step);
    }
    ExpectSame(source, model, 6000);
}

// Rows that grow again and again, each time moving to a larger block while
// the rows written between them stay, do not keep the room they left.
TEST(MemoryDataSourceModel, RowsThatMoveGiveTheirOldRoomBack)
{
    MemoryDataSource source;
    constexpr int Grown = 5000;
    constexpr int Passes = 20;
    const QString longer(40, QLatin1Char('y'));
    for (int pass = 1; pass <= Passes; ++pass)
        for (int r = 0; r < Grown; ++r) {
            source.StoreCell(pass, r, AsCell({longer, false}));
            source.StoreCell(0, Grown * pass + r, AsCell({"x", false}));
        }
    EXPECT_LT(source.HeldBytes(), std::size_t{20} << 20);
    CellProperties cell;
    ASSERT_EQ(source.FetchCell(Passes, Grown - 1, cell), 0);
    EXPECT_EQ(cell.text, longer);
    ASSERT_EQ(source.FetchCell(0, Grown * Passes + Grown - 1, cell), 0);
    EXPECT_EQ(cell.text, "x");
}

} // namespace
