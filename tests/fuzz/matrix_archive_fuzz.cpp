// Fuzz harness of the matrix archive form. A matrix read from any bytes has
// exactly rows x columns elements, and written back it reads the same.
#include "tests/fuzz/fuzz_support.h"
#include "core/math/binary_stream.h"
#include "core/math/matrix.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

using fuzz::Check;

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    BinaryReader reader(in);
    Matrix m;
    if (!MatrixRead(m, reader)) {
        Check(m.rows == 0 && m.columns == 0);
        return 0;
    }
    Check(m.rows >= 0 && m.columns >= 0);
    Check(m.data.size() == static_cast<std::size_t>(m.rows) * static_cast<std::size_t>(m.columns));
    std::ostringstream out;
    BinaryWriter writer(out);
    Check(MatrixWrite(m, writer));
    std::istringstream back(out.str());
    BinaryReader again(back);
    Matrix copy;
    Check(MatrixRead(copy, again));
    Check(copy.rows == m.rows && copy.columns == m.columns && copy.data.size() == m.data.size());
    for (std::size_t k = 0; k < m.data.size(); ++k)
        Check(SameBits(copy.data[k], m.data[k]));
    return 0;
}
