// An integration run away from the window's thread: a progress window
// counts the 100-day blocks while the windows keep repainting, under the
// wait cursor; its Cancel, or a close of the main window, stops the run
// after its block.
#pragma once

#include "minorplanets/integration/integrate_states.h"

#include <functional>

class QWidget;

// Runs `integrate` on a worker thread, handing it the progress callback and
// the question whether the run was cancelled, and waits for it with the window's events going on, the user's input
// dropped (LongRunGuard), so no other command runs meanwhile. Returns the
// outcome and the wall-clock seconds the run took.
struct TimedIntegration {
    IntegrationOutcome outcome;
    double seconds = 0.0;
};
TimedIntegration RunIntegrationWithProgress(
    QWidget* parent, int blocks,
    const std::function<IntegrationOutcome(const IntegrationProgress&, const IntegrationCancelled&)>&
        integrate);
