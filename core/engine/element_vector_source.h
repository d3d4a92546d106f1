// Where the position engine gets the six-value element vector of the
// orbital-elements frame kind ('O'). The ephemerides subsystem installs its
// function; until it does, such requests are void.
#pragma once

#include "core/bodies/body_id.h"

// Fills out with L (mean longitude), a, k = e cos(varpi), h = e sin(varpi),
// q = sin(i/2) cos(node), p = sin(i/2) sin(node) of the body at the TT
// Julian day, in the frame the code asks for.
using ElementVectorFunction = void (*)(double jdTT, BodyId body, double out[6], const char code[4]);

// Installs the function (nullptr: none).
void SetElementVectorFunction(ElementVectorFunction function);

// The element vector through the installed function; false (out untouched)
// when none is installed.
bool ComputeElementVector(double jdTT, BodyId body, double out[6], const char code[4]);
