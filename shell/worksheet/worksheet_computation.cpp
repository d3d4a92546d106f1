// The computation around a worksheet's fill, as the grid answers it.
#include "shell/frame/app_settings.h"
#include "shell/frame/wait_cursor.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"

void WorksheetGrid::BeginComputation()
{
    if (!waitCursor_)
        waitCursor_ = std::make_unique<WaitCursor>();
    HideGrid();
    StopwatchStart(computationClock_);
}

void WorksheetGrid::EndComputation(bool timingFooter)
{
    if (timingFooter) {
        if (TimingsEnabled)
            SetTimingFooter(*this, computationClock_);
        else
            footerOn = 0;
    }
    waitCursor_.reset();
    ShowComputedWorksheet(*this);
}

void WorksheetGrid::AbandonComputation()
{
    waitCursor_.reset();
}
