#include "ephemeris/loaded_set_queries.h"

// No minor-planet set can be loaded yet: every date is safe and the set has
// no name.
bool IsSafeForLoadedSet(double)
{
    return true;
}

std::string LoadedSetName()
{
    return {};
}
