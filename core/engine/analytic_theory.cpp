#include "core/engine/analytic_theory.h"

bool UseAnalyticTheory = true;
std::string JplFileName;
