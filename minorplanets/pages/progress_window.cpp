#include "minorplanets/pages/progress_window.h"

#include <algorithm>

void SetUpProgressWindow(QProgressDialog& dialog, const QString& title, const QString& text, int maximum)
{
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setCancelButton(nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(500);
    dialog.setRange(0, std::max(1, maximum));
    dialog.setValue(0);
}

SheetProgressWindow::SheetProgressWindow(QWidget* parent, const QString& title) : dialog_(parent)
{
    dialog_.setObjectName(QStringLiteral("sheetProgress"));
    SetUpProgressWindow(dialog_, title, QStringLiteral("Computing ..."), 1);
}

SheetProgress SheetProgressWindow::Callback()
{
    return [this](int done, int bodies) {
        // A modal progress window lets the events through at each value.
        if (dialog_.maximum() != bodies)
            dialog_.setMaximum(std::max(1, bodies));
        if (done % 16 == 0 || done == bodies)
            dialog_.setValue(done);
    };
}
