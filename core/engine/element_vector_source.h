// Where the position engine gets the six-value element vector of the
// orbital-elements frame kind ('O'). The ephemerides subsystem installs its
// source; until it does, such requests are void.
#pragma once

#include "core/bodies/body_id.h"
#include "core/seams/scoped_install.h"

#include <array>
#include <optional>

// L (mean longitude), a, k = e cos(varpi), h = e sin(varpi),
// q = sin(i/2) cos(node), p = sin(i/2) sin(node).
using ElementVectorValues = std::array<double, 6>;

class ElementVectorSource {
public:
    virtual ~ElementVectorSource() = default;
    // Fills out with the element vector of the body at the TT Julian day, in
    // the frame the code asks for.
    virtual void ElementVector(double jdTT, BodyId body, double out[6], const char code[4]) const = 0;
};

// Installs the source (nullptr: none) and returns the one it replaces. The
// source must outlive its installation.
const ElementVectorSource* InstallElementVectorSource(const ElementVectorSource* source);
using ScopedElementVectorSource = ScopedInstall<const ElementVectorSource, &InstallElementVectorSource>;

// Kept while callers move to InstallElementVectorSource: installs a source
// that calls `function` (nullptr: none).
using ElementVectorFunction = void (*)(double jdTT, BodyId body, double out[6], const char code[4]);
void SetElementVectorFunction(ElementVectorFunction function);

// The element vector through the installed source; nothing when none is
// installed.
[[nodiscard]] std::optional<ElementVectorValues> ComputeElementVector(double jdTT, BodyId body, const char code[4]);
