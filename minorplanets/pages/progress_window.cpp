#include "minorplanets/pages/progress_window.h"

#include <algorithm>

void SetUpProgressWindow(QProgressDialog& dialog, const QString& title, const QString& text, int maximum)
{
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    dialog.setMinimumDuration(500);
    dialog.setRange(0, std::max(1, maximum));
    dialog.setValue(0);
}
