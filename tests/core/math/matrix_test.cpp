#include "core/math/matrix.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "core/math/binary_stream.h"

namespace {

Matrix Make(int rows, int columns, std::vector<double> data) {
    Matrix m;
    m.rows = rows;
    m.columns = columns;
    m.data = std::move(data);
    return m;
}

TEST(MatrixTest, ElementAccessGrowsRowsAndColumnsKeepingDataPositions) {
    Matrix m = MatrixInit();
    MatrixAt(m, 0, 0) = 7.0;
    MatrixAt(m, 2, 1) = 5.0;
    EXPECT_EQ(m.rows, 3);
    EXPECT_EQ(m.columns, 2);
    ASSERT_EQ(m.data.size(), 6u);
    EXPECT_EQ(m.data[0], 7.0);
    EXPECT_EQ(m.data[5], 5.0);
}

TEST(MatrixTest, ColumnGrowthShiftsWhereEarlierRowsRead) {
    Matrix m = Make(2, 2, {1, 2, 3, 4});
    MatrixAt(m, 0, 2) = 9.0;  // three columns now; data keeps its order
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.columns, 3);
    EXPECT_EQ(MatrixAt(m, 1, 0), 4.0);
    EXPECT_EQ(m.data[2], 9.0);
}

TEST(MatrixTest, FlatAccessBeyondTheEndMakesOneColumn) {
    Matrix m = Make(2, 2, {1, 2, 3, 4});
    MatrixAtFlat(m, 5) = 6.0;
    EXPECT_EQ(m.rows, 6);
    EXPECT_EQ(m.columns, 1);
    EXPECT_EQ(m.data[3], 4.0);
    EXPECT_EQ(m.data[4], 0.0);
    EXPECT_EQ(m.data[5], 6.0);
    // A negative column means flat access.
    EXPECT_EQ(MatrixAt(m, 3, -1), 4.0);
}

TEST(MatrixTest, FlatAccessInsideKeepsTheShape) {
    Matrix m = Make(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(MatrixAtFlat(m, 3), 4.0);
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.columns, 2);
}

TEST(MatrixTest, AppendRowStartsAfreshThenAddsRows) {
    Matrix m = Make(2, 2, {1, 2, 3, 4});
    const std::vector<double> row{1, 2, 3, 4, 5, 6, 7, 8};
    AppendRow(true, row, m);
    EXPECT_EQ(m.rows, 1);
    EXPECT_EQ(m.columns, 8);
    for (int k = 0; k < 3; ++k) {
        AppendRow(false, row, m);
    }
    EXPECT_EQ(m.rows, 4);
    EXPECT_EQ(m.columns, 8);
    EXPECT_EQ(MatrixAt(m, 3, 7), 8.0);
}

TEST(MatrixTest, AppendingAnEmptyFirstRowLeavesNoRows) {
    Matrix m = MatrixInit();
    AppendRow(true, {}, m);
    EXPECT_EQ(m.columns, 0);
    EXPECT_EQ(m.rows, 0);
    AppendRow(false, {}, m);
    EXPECT_EQ(m.rows, 0);
}

TEST(MatrixTest, ReshapeFillsZeros) {
    Matrix m = MatrixInit();
    MatrixAt(m, 0, 0) = 3.0;
    MatrixReshape(m, 2, 3);
    EXPECT_EQ(m.data, std::vector<double>(6, 0.0));
}

TEST(MatrixTest, AccessAfterFreeIsSafeAndReadsZero) {
    Matrix m = Make(2, 2, {1, 2, 3, 4});
    MatrixFree(m);
    EXPECT_TRUE(m.data.empty());
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.columns, 2);
    EXPECT_EQ(MatrixAt(m, 1, 1), 0.0);
    EXPECT_EQ(m.data.size(), 4u);
}

TEST(MatrixTest, NegativeIndexesTouchNoElement) {
    Matrix m = Make(2, 2, {1, 2, 3, 4});
    MatrixAt(m, -1, 0) = 8.0;
    MatrixAtFlat(m, -3) = 8.0;
    EXPECT_EQ(m.data, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(MatrixAt(m, -1, 1), 0.0);
}

TEST(MatrixTest, ProductAppliesTheFirstArgumentFirst) {
    Matrix rx;
    Matrix rz;
    AxisRotationMatrix(0.3, 0, rx);
    AxisRotationMatrix(1.1, 2, rz);
    const Matrix p = MatrixProduct3(rx, rz);  // rz . rx
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double expected = 0.0;
            for (int k = 0; k < 3; ++k) {
                expected += rz.data[3 * i + k] * rx.data[3 * k + j];
            }
            EXPECT_NEAR(p.data[3 * i + j], expected, 1e-15) << i << "," << j;
        }
    }
    // The matrices do not commute, so this also tells the order apart.
    const Matrix q = MatrixProduct3(rz, rx);
    EXPECT_GT(std::abs(q.data[1] - p.data[1]), 0.01);
}

TEST(MatrixTest, AxisRotationMatrixLayout) {
    Matrix m;
    AxisRotationMatrix(0.5, 5, m);  // 5 is taken as 2, the Z axis
    const double c = std::cos(0.5);
    const double s = std::sin(0.5);
    const std::vector<double> expected{c, s, 0, -s, c, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(m.data[k], expected[k], 1e-15) << k;
    }
    AxisRotationMatrix(0.5, 1, m);  // Y: (2, 2)=c, (2, 0)=s, (0, 2)=-s
    EXPECT_NEAR(m.data[2 * 3 + 0], s, 1e-15);
    EXPECT_NEAR(m.data[0 * 3 + 2], -s, 1e-15);
    EXPECT_EQ(m.data[4], 1.0);
}

// ---- Archive form --------------------------------------------------------

std::string Archive(std::int32_t rows, std::int32_t columns, const std::vector<double>& values) {
    std::ostringstream out;
    BinaryWriter writer(out);
    writer.WriteInt32(rows);
    writer.WriteInt32(columns);
    writer.WriteDoubles(values.data(), values.size());
    return out.str();
}

TEST(MatrixArchiveTest, WriteThenReadGivesTheSameMatrix) {
    const Matrix original = Make(2, 3, {1.5, -2, 3e300, 4, 5, 6.25});
    std::stringstream stream;
    BinaryWriter writer(stream);
    ASSERT_TRUE(MatrixWrite(original, writer));
    EXPECT_EQ(stream.str().size(), 8u + 6u * 8u);
    // Little-endian counts.
    EXPECT_EQ(stream.str().substr(0, 8), std::string("\x02\0\0\0\x03\0\0\0", 8));

    Matrix read = MatrixInit();
    BinaryReader reader(stream);
    ASSERT_TRUE(MatrixRead(read, reader));
    EXPECT_EQ(read.rows, 2);
    EXPECT_EQ(read.columns, 3);
    EXPECT_EQ(read.data, original.data);
}

TEST(MatrixArchiveTest, ZeroCountReadsNothingMoreAndKeepsTheData) {
    std::istringstream in(Archive(0, 6, {42.0}));
    BinaryReader reader(in);
    Matrix m = MatrixInit();
    MatrixAt(m, 0, 0) = 3.0;
    ASSERT_TRUE(MatrixRead(m, reader));
    EXPECT_EQ(m.rows, 0);
    EXPECT_EQ(m.columns, 6);
    EXPECT_EQ(m.data, std::vector<double>{3.0});
    double next = 0.0;
    ASSERT_TRUE(reader.ReadDouble(next));
    EXPECT_EQ(next, 42.0);
}

struct CorruptArchive {
    const char* what;
    std::string bytes;
};

class MatrixCorruptArchiveTest : public ::testing::TestWithParam<CorruptArchive> {};

TEST_P(MatrixCorruptArchiveTest, FailsWithAnEmptyMatrix) {
    std::istringstream in(GetParam().bytes);
    BinaryReader reader(in);
    Matrix m = Make(2, 2, {1, 2, 3, 4});
    EXPECT_FALSE(MatrixRead(m, reader));
    EXPECT_EQ(m.rows, 0);
    EXPECT_EQ(m.columns, 0);
    EXPECT_TRUE(m.data.empty());
    // Access after the failure stays safe.
    EXPECT_EQ(MatrixAt(m, 0, 0), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, MatrixCorruptArchiveTest,
    ::testing::Values(
        CorruptArchive{"negative rows", Archive(-1, 6, {1, 2, 3, 4, 5, 6})},
        CorruptArchive{"negative columns", Archive(1, -6, {1, 2, 3, 4, 5, 6})},
        CorruptArchive{"product overflows int", Archive(0x7fffffff, 0x7fffffff, {1})},
        CorruptArchive{"huge but fits in int", Archive(0x10000000, 6, {1, 2, 3})},
        CorruptArchive{"block one double short", Archive(2, 3, {1, 2, 3, 4, 5})},
        CorruptArchive{"block cut inside a double", Archive(1, 1, {1}).substr(0, 12)},
        CorruptArchive{"counts cut short", std::string("\x02\0\0\0\x03\0", 6)},
        CorruptArchive{"empty stream", std::string()}),
    [](const ::testing::TestParamInfo<CorruptArchive>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// A stream that cannot seek, so the reader cannot know how much it holds.
class UnseekableBuffer : public std::streambuf {
public:
    explicit UnseekableBuffer(std::string bytes) : bytes_(std::move(bytes)) {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

private:
    std::string bytes_;
};

TEST(MatrixArchiveTest, HugeCountOnAnUnseekableStreamFailsWithoutAGiantAllocation) {
    UnseekableBuffer buffer(Archive(0x7ffffff, 16, {1, 2, 3}));
    std::istream in(&buffer);
    BinaryReader reader(in);
    EXPECT_EQ(reader.Remaining(), -1);
    Matrix m = MatrixInit();
    EXPECT_FALSE(MatrixRead(m, reader));
    EXPECT_TRUE(m.data.empty());
}

TEST(MatrixArchiveTest, UnseekableStreamStillReadsAGoodBlock) {
    UnseekableBuffer buffer(Archive(1, 2, {8, 9}));
    std::istream in(&buffer);
    BinaryReader reader(in);
    Matrix m = MatrixInit();
    ASSERT_TRUE(MatrixRead(m, reader));
    EXPECT_EQ(m.data, (std::vector<double>{8, 9}));
}

TEST(MatrixArchiveTest, FreedMatrixWritesZerosForTheMissingElements) {
    Matrix m = Make(1, 2, {5, 6});
    MatrixFree(m);
    std::stringstream stream;
    BinaryWriter writer(stream);
    ASSERT_TRUE(MatrixWrite(m, writer));
    BinaryReader reader(stream);
    Matrix read;
    ASSERT_TRUE(MatrixRead(read, reader));
    EXPECT_EQ(read.data, (std::vector<double>{0, 0}));
}

}  // namespace
