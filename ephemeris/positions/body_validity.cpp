#include "ephemeris/positions/body_validity.h"

std::optional<JdSpan> BodyWindow(BodyId id)
{
    if (IsWindowedMinorBody(id))
        return JdSpan {MinorBodyWindowFirst, MinorBodyWindowLast};
    if (id == PlutoId)
        return JdSpan {PlutoWindowFirst, PlutoWindowLast};
    return std::nullopt;
}

bool IsOutsideWindow(BodyId id, double first, double last)
{
    const std::optional<JdSpan> window = BodyWindow(id);
    return window && (first < window->first || last > window->last);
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
