#include "core/engine/engine_results.h"

constinit thread_local double BodySunDistance = 0.0;
constinit thread_local double CentreSunDistance = 0.0;
constinit thread_local double LightTimeDistance = 0.0;
constinit thread_local double LastElongation = 0.0;
