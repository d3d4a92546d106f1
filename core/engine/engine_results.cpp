#include "core/engine/engine_results.h"

double BodySunDistance = 0.0;
double CentreSunDistance = 0.0;
double LightTimeDistance = 0.0;
double LastElongation = 0.0;
