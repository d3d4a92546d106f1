#include "core/engine/element_vector_source.h"

namespace {

ElementVectorFunction installedFunction = nullptr;

} // namespace

void SetElementVectorFunction(ElementVectorFunction function)
{
    installedFunction = function;
}

bool ComputeElementVector(double jdTT, BodyId body, double out[6], const char code[4])
{
    if (installedFunction == nullptr)
        return false;
    installedFunction(jdTT, body, out, code);
    return true;
}
