#include "ephemeris/positions/body_validity.h"

bool IsOutsideWindow(BodyId id, double first, double last)
{
    if (IsWindowedMinorBody(id))
        return first < MinorBodyWindowFirst || last > MinorBodyWindowLast;
    if (id == PlutoId)
        return first < PlutoWindowFirst || last > PlutoWindowLast;
    return false;
}

bool IsBodyValid(BodyId id, BodyId centre, const FrameCode& code, double first, double last)
{
    if (IsOutsideWindow(id, first, last))
        return false;
    if (id == centre)
        return false;
    if (code[0] == 'O' && (id == SunId || id == BarycentreId || id == EarthId))
        return false;
    return true;
}

std::optional<std::string> WindowMessage(BodyId id)
{
    if (IsWindowedMinorBody(id))
        return std::string(MinorBodyWindowMessage);
    if (id == PlutoId)
        return std::string(PlutoWindowMessage);
    return std::nullopt;
}
