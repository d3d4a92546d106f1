#include "core/chebyshev_piece.h"

#include <algorithm>

// Stand-in until the position engine is built: every request is void.
bool PositionEngineBodyState(const Instant&, int, int, const char*, double out[8])
{
    std::fill(out, out + 8, 0.0);
    return true;
}
