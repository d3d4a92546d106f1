#include "core/chebyshev/chebyshev_piece.h"

#include "core/engine/position_engine.h"

bool PositionEngineBodyState(const Instant& t, int body, int centre, const char code[4], double out[8])
{
    return ComputeBodyState(t, body, centre, code, out);
}
