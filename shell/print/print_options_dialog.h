// "Print Options": the four print margins in millimetres, and "Save" to
// keep them for later worksheets and the next start.
#pragma once

#include "shell/frame/app_settings.h"

#include <QDialog>

class GridPrinter;
class QCheckBox;
class QSpinBox;

class PrintOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintOptionsDialog(QWidget* parent = nullptr);

    // Margins are whole millimetres from 0 to MaxMargin, so a page always
    // keeps room to print.
    static constexpr int MaxMargin = MaxPrintMargin;

    QSpinBox* left = nullptr;
    QSpinBox* right = nullptr;
    QSpinBox* top = nullptr;
    QSpinBox* bottom = nullptr;
    QCheckBox* save = nullptr;
};

// Opens the dialog with the printer's margins; on OK the printer takes the
// four margins and, when "Save" is ticked, PrintMargins too. True on OK.
[[nodiscard]] bool EditPrintMargins(QWidget* parent, GridPrinter& printer);
// The margins of the dialog's fields given to the printer (and to
// PrintMargins when `save`).
void ApplyPrintMargins(const PrintOptionsDialog& dialog, GridPrinter& printer);
