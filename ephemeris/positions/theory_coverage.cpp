#include "ephemeris/positions/theory_coverage.h"

#include "core/engine/analytic_theory.h"
#include "core/engine/notify.h"

#include <algorithm>

std::string AnalyticSpanMessage()
{
    return "Analytic theories from " + TtDateText(AnalyticTheoryFirstJd) + " to "
        + TtDateText(AnalyticTheoryLastDayJd) + " only";
}

JdSpan TheorySpan()
{
    if (const std::optional<JdSpan> file = JplFileSpan())
        return *file;
    return JdSpan {AnalyticTheoryFirstJd, AnalyticTheoryLastJd};
}

std::optional<std::string> TheorySpanRefusal(double firstJdTT, double lastJdTT)
{
    if (!UseAnalyticTheory)
        return JplCoverageRefusal(firstJdTT, lastJdTT);
    // The span begins at JD 0, where the program raises every earlier moment
    // to: only its end can be passed.
    if (std::max(firstJdTT, lastJdTT) <= AnalyticTheoryLastJd)
        return std::nullopt;
    return AnalyticSpanMessage();
}

bool RefuseOutsideTheorySpan(const std::optional<JdSpan>& span)
{
    if (!span)
        return false;
    const std::optional<std::string> refusal = TheorySpanRefusal(span->first, span->last);
    if (refusal)
        Notify(refusal->c_str());
    return refusal.has_value();
}
