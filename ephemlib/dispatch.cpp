#include "ephemlib.h"
#include "impl.h"

namespace {

const EphemLibFunctions kReal = {
#define EPHEMLIB_FUNCTION(attributes, result, name, parameters, arguments) &ephemlib::impl::name,
#include "ephemlib/functions.def"
#undef EPHEMLIB_FUNCTION
};

const EphemLibFunctions* installed = nullptr;

} // namespace

const EphemLibFunctions& RealEphemLib() { return kReal; }

const EphemLibFunctions& ActiveEphemLib() { return installed ? *installed : kReal; }

const EphemLibFunctions* InstallEphemLib(const EphemLibFunctions* table)
{
    const EphemLibFunctions* previous = installed;
    installed = table == &kReal ? nullptr : table;
    return previous;
}

// Every public function forwards to the active table.
#define EPHEMLIB_FUNCTION(attributes, result, name, parameters, arguments) \
    result name parameters { return ActiveEphemLib().name arguments; }
#include "ephemlib/functions.def"
#undef EPHEMLIB_FUNCTION
