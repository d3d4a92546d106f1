#include "core/analytic_theory.h"

bool UseAnalyticTheory = true;
