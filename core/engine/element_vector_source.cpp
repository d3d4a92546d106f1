#include "core/engine/element_vector_source.h"

#include <utility>

namespace {

const ElementVectorSource* installedSource = nullptr;

class FunctionElementVectorSource : public ElementVectorSource {
public:
    void ElementVector(double jdTT, BodyId body, double out[6], const char code[4]) const override
    {
        function(jdTT, body, out, code);
    }
    ElementVectorFunction function = nullptr;
};

} // namespace

const ElementVectorSource* InstallElementVectorSource(const ElementVectorSource* source)
{
    return std::exchange(installedSource, source);
}

void SetElementVectorFunction(ElementVectorFunction function)
{
    static FunctionElementVectorSource byFunction;
    byFunction.function = function;
    InstallElementVectorSource(function ? &byFunction : nullptr);
}

std::optional<ElementVectorValues> ComputeElementVector(double jdTT, BodyId body, const char code[4])
{
    if (installedSource == nullptr)
        return std::nullopt;
    ElementVectorValues values{};
    installedSource->ElementVector(jdTT, body, values.data(), code);
    return values;
}
