#include "core/math/matrix.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/math/binary_stream.h"

namespace {

// Where an access with a negative index lands: a cell of no matrix, zeroed
// before each use.
double& ScratchCell() {
    static double cell = 0.0;
    cell = 0.0;
    return cell;
}

void GrowData(Matrix& m, std::size_t size) {
    if (m.data.size() < size) {
        m.data.resize(size, 0.0);
    }
}

// Doubles read per step, so that a count larger than what the stream holds
// never allocates more than one step beyond the data actually present.
constexpr std::size_t ReadChunk = 1 << 16;

bool ReadBlock(std::vector<double>& data, std::size_t count, BinaryReader& in) {
    data.clear();
    while (data.size() < count) {
        const std::size_t start = data.size();
        const std::size_t step = std::min(ReadChunk, count - start);
        data.resize(start + step);
        if (!in.ReadDoubles(data.data() + start, step)) {
            return false;
        }
    }
    return true;
}

// Element (i, j) of a 3 x 3 matrix, 0 where the data is missing.
double Cell3(const Matrix& m, int i, int j) {
    const std::size_t k = static_cast<std::size_t>(3 * i + j);
    return k < m.data.size() ? m.data[k] : 0.0;
}

void MakeEmpty(Matrix& m) {
    m.data.clear();
    m.rows = 0;
    m.columns = 0;
}

}  // namespace

Matrix MatrixInit() {
    Matrix m;
    m.data.assign(1, 0.0);
    m.rows = 1;
    m.columns = 1;
    return m;
}

void MatrixReshape(Matrix& m, int rows, int columns) {
    m.data.clear();
    m.rows = rows;
    m.columns = columns;
    if (rows > 0 && columns > 0) {
        m.data.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0.0);
    }
}

double& MatrixAt(Matrix& m, int i, int j) {
    if (j < 0) {
        return MatrixAtFlat(m, i);
    }
    if (i < 0) {
        return ScratchCell();
    }
    if (i >= m.rows) {
        m.rows = i + 1;
    }
    if (j >= m.columns) {
        m.columns = j + 1;
    }
    const std::size_t columns = static_cast<std::size_t>(m.columns);
    GrowData(m, static_cast<std::size_t>(m.rows) * columns);
    return m.data[static_cast<std::size_t>(i) * columns + static_cast<std::size_t>(j)];
}

double& MatrixAtFlat(Matrix& m, int k) {
    if (k < 0) {
        return ScratchCell();
    }
    const std::size_t index = static_cast<std::size_t>(k);
    if (index >= m.data.size()) {
        m.data.resize(index + 1, 0.0);
        m.columns = 1;
        m.rows = k + 1;
    }
    return m.data[index];
}

void MatrixFree(Matrix& m) {
    std::vector<double>().swap(m.data);
}

void AppendRow(bool first, const std::vector<double>& row, Matrix& m) {
    if (first) {
        m.data.clear();
        m.columns = static_cast<int>(row.size());
    }
    m.data.insert(m.data.end(), row.begin(), row.end());
    m.rows = m.columns > 0 ? static_cast<int>(m.data.size() / static_cast<std::size_t>(m.columns)) : 0;
}

bool MatrixRead(Matrix& m, BinaryReader& in) {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    if (!in.ReadInt32(rows) || !in.ReadInt32(columns)) {
        MakeEmpty(m);
        return false;
    }
    if (rows < 0 || columns < 0) {
        MakeEmpty(m);
        return false;
    }
    if (rows == 0 || columns == 0) {
        m.rows = rows;
        m.columns = columns;
        return true;
    }
    const std::int64_t count = static_cast<std::int64_t>(rows) * columns;
    if (count > INT_MAX) {
        MakeEmpty(m);
        return false;
    }
    const std::int64_t remaining = in.Remaining();
    if (remaining >= 0 && remaining < count * static_cast<std::int64_t>(sizeof(double))) {
        MakeEmpty(m);
        return false;
    }
    std::vector<double> data;
    if (!ReadBlock(data, static_cast<std::size_t>(count), in)) {
        MakeEmpty(m);
        return false;
    }
    m.data = std::move(data);
    m.rows = rows;
    m.columns = columns;
    return true;
}

bool MatrixWrite(const Matrix& m, BinaryWriter& out) {
    const int rows = std::max(m.rows, 0);
    const int columns = std::max(m.columns, 0);
    out.WriteInt32(rows);
    out.WriteInt32(columns);
    const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    const std::size_t held = std::min(count, m.data.size());
    out.WriteDoubles(m.data.data(), held);
    for (std::size_t k = held; k < count; ++k) {
        out.WriteDouble(0.0);
    }
    return out.Ok();
}

Matrix MatrixProduct3(const Matrix& a, const Matrix& b) {
    Matrix result;
    MatrixReshape(result, 3, 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                sum += Cell3(b, i, k) * Cell3(a, k, j);
            }
            result.data[static_cast<std::size_t>(3 * i + j)] = sum;
        }
    }
    return result;
}

void AxisRotationMatrix(double angle, int axis, Matrix& m) {
    MatrixReshape(m, 3, 3);
    const int k = ((axis % 3) + 3) % 3;
    const int l = (k + 1) % 3;
    const int n = (k + 2) % 3;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    auto at = [&m](int i, int j) -> double& { return m.data[static_cast<std::size_t>(3 * i + j)]; };
    at(k, k) = 1.0;
    at(l, l) = c;
    at(n, n) = c;
    at(l, n) = s;
    at(n, l) = -s;
}
