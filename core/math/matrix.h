// The growable dense matrix of doubles that the computations share (run
// results, Chebyshev coefficients, minor-planet state tables, central-path
// tables), with its binary archive form and the 3 x 3 helpers built on it.
#pragma once

#include <vector>

class BinaryReader;
class BinaryWriter;

// Row-major: element (i, j) is data[i * columns + j]. Every operation but
// MatrixFree keeps data.size() == rows * columns.
struct Matrix {
    std::vector<double> data;
    int rows = 0;
    int columns = 0;
};

// A 1 x 1 matrix holding 0.0.
Matrix MatrixInit();

// Releases the data, sets the counts and fills rows x columns zeros.
void MatrixReshape(Matrix& m, int rows, int columns);

// Element (i, j), growing the matrix to fit: when i >= rows, rows becomes
// i + 1; when j >= columns, columns becomes j + 1; the data is then resized
// to rows x columns with zeros added at its end, existing elements keeping
// their positions in data (so after the columns grow, earlier rows read at
// shifted places). With j < 0 this is MatrixAtFlat(m, i).
// A matrix released by MatrixFree is refilled with zeros on access. A
// negative row gives a scratch cell outside the matrix.
double& MatrixAt(Matrix& m, int i, int j);

// Element k of data; beyond the end, data grows to k + 1 elements and the
// matrix becomes one column of k + 1 rows. A negative k gives a scratch
// cell outside the matrix.
double& MatrixAtFlat(Matrix& m, int k);

// Releases the data; the counts keep their values.
void MatrixFree(Matrix& m);

// Appends a row: when first, the data is released and columns becomes the
// size of row. rows becomes the number of elements div columns (0 while the
// matrix has no columns).
void AppendRow(bool first, const std::vector<double>& row, Matrix& m);

// Archive form, little-endian: int32 rows, int32 columns, then rows x columns
// doubles row after row.
// Reading: when either count is 0 nothing more is read and the data is left
// as it was. Negative counts, counts whose product overflows, or a stream
// that ends before the block is complete leave an empty 0 x 0 matrix and
// return false.
[[nodiscard]] bool MatrixRead(Matrix& m, BinaryReader& in);
// Writes the counts and exactly rows x columns doubles (zeros stand for
// elements a freed matrix no longer holds).
bool MatrixWrite(const Matrix& m, BinaryWriter& out);

// 3 x 3 product b . a (a applied first): result(i, j) = sum_k b(i, k) a(k, j).
Matrix MatrixProduct3(const Matrix& a, const Matrix& b);

// The 3 x 3 rotation of the coordinate axes about axis 0, 1, 2 (X, Y, Z; 3..5
// are taken as 0..2): with k the axis, l the next and n the one after
// (cyclic), (k, k) = 1, (l, l) = (n, n) = cos, (l, n) = sin, (n, l) = -sin.
void AxisRotationMatrix(double angle, int axis, Matrix& m);
