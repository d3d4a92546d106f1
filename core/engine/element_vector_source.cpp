#include "core/engine/element_vector_source.h"

#include <utility>

namespace {

const ElementVectorSource* installedSource = nullptr;

} // namespace

const ElementVectorSource* InstallElementVectorSource(const ElementVectorSource* source)
{
    return std::exchange(installedSource, source);
}

std::optional<ElementVectorValues> ComputeElementVector(double jdTT, BodyId body, const char code[4])
{
    if (installedSource == nullptr)
        return std::nullopt;
    ElementVectorValues values{};
    installedSource->ElementVector(jdTT, body, values.data(), code);
    return values;
}
