#include "core/engine/notify.h"

#include <cstdio>
#include <utility>

namespace {

NotifyHook* installedHook = nullptr;

} // namespace

NotifyHook* InstallNotifyHook(NotifyHook* hook) { return std::exchange(installedHook, hook); }

void Notify(const char* message)
{
    if (installedHook)
        installedHook->Show(message);
    else
        std::fprintf(stderr, "%s\n", message);
}
