// The computation around a worksheet's fill, as the grid answers it.
#include "shell/frame/app_settings.h"
#include "shell/frame/run_progress.h"
#include "shell/frame/wait_cursor.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

void WorksheetGrid::BeginComputation()
{
    if (!waitCursor_)
        waitCursor_ = std::make_unique<WaitCursor>();
    HideGrid();
    StopwatchStart(computationClock_);
    progress_.reset();
}

void WorksheetGrid::EndComputation(bool timingFooter)
{
    if (RunCancelled())
        MarkCancelled();
    if (timingFooter) {
        if (TimingsEnabled)
            SetTimingFooter(*this, computationClock_);
        else
            footerOn = 0;
    }
    progress_.reset();
    // The first layout runs while the grid is still hidden, so that its
    // first picture is the table itself.
    DrawWorksheet(*this);
    waitCursor_.reset();
    ShowComputedWorksheet(*this);
}

void WorksheetGrid::AbandonComputation()
{
    progress_.reset();
    waitCursor_.reset();
}

void WorksheetGrid::ReportProgress(std::int64_t done, std::int64_t total)
{
    if (!waitCursor_)
        return;  // not inside a computation
    if (!progress_)
        progress_ = std::make_unique<RunProgress>(window(), QStringLiteral("Computing the worksheet ..."),
                                                  RunProgress::Cancel::Offered);
    progress_->Step(done, total);
}

bool WorksheetGrid::RunCancelled() const
{
    return progress_ && progress_->Cancelled();
}
