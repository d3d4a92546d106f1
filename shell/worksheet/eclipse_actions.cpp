#include "shell/worksheet/eclipse_actions.h"

namespace {

EclipseActions NoEclipseActions;
EclipseActions* InstalledActions = nullptr;

} // namespace

EclipseActions& CurrentEclipseActions()
{
    return InstalledActions ? *InstalledActions : NoEclipseActions;
}

void InstallEclipseActions(EclipseActions* actions)
{
    InstalledActions = actions;
}
