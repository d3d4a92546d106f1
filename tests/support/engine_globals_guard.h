// Saves the position engine's switches and result globals
// (UseAnalyticTheory, IersModelFlag, the distances and LastElongation),
// starts from the program's initial ones and restores the saved ones at the
// end of a test.
#pragma once

#include "core/engine/analytic_theory.h"
#include "core/engine/engine_results.h"
#include "core/engine/iers_model.h"

#include <cstdint>

namespace testing_support {

class EngineGlobalsGuard {
public:
    EngineGlobalsGuard()
        : analytic_(UseAnalyticTheory), iers_(IersModelFlag), body_(BodySunDistance),
          centre_(CentreSunDistance), lightTime_(LightTimeDistance), elongation_(LastElongation)
    {
        UseAnalyticTheory = true;
        IersModelFlag = 1;
        BodySunDistance = CentreSunDistance = LightTimeDistance = LastElongation = 0.0;
    }
    ~EngineGlobalsGuard()
    {
        UseAnalyticTheory = analytic_;
        IersModelFlag = iers_;
        BodySunDistance = body_;
        CentreSunDistance = centre_;
        LightTimeDistance = lightTime_;
        LastElongation = elongation_;
    }
    EngineGlobalsGuard(const EngineGlobalsGuard&) = delete;
    EngineGlobalsGuard& operator=(const EngineGlobalsGuard&) = delete;

private:
    bool analytic_;
    std::uint8_t iers_;
    double body_, centre_, lightTime_, elongation_;
};

} // namespace testing_support
