#include "shell/pages/precession_dialog_opener.h"

#include <utility>

namespace {

PrecessionDialogOpener* installedOpener = nullptr;

} // namespace

PrecessionDialogOpener* InstallPrecessionDialogOpener(PrecessionDialogOpener* opener)
{
    return std::exchange(installedOpener, opener);
}

PrecessionDialogOpener* InstalledPrecessionDialogOpener()
{
    return installedOpener;
}
