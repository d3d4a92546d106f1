#include "core/engine/notify.h"

#include <cstdio>

namespace {

NotifyHook installedHook = nullptr;

} // namespace

void SetNotifyHook(NotifyHook hook) { installedHook = hook; }

void Notify(const char* message)
{
    if (installedHook)
        installedHook(message);
    else
        std::fprintf(stderr, "%s\n", message);
}
