// "Print Graph": print or preview the graphics window, with the printer
// set-up.
#pragma once

#include "shell/print/print_choice_buttons.h"

#include <QDialog>

class PrintGraphDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { PrintChoice = PrintDialogPrint, PreviewChoice = PrintDialogPreview };

    explicit PrintGraphDialog(QWidget* parent = nullptr);

    int choice = PrintChoice;
};
