// "Print Graph": print or preview the graphics window, with the printer
// set-up.
#pragma once

#include <QDialog>

class PrintGraphDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { PrintChoice = 0, PreviewChoice = 1 };

    explicit PrintGraphDialog(QWidget* parent = nullptr);

    int choice = PrintChoice;
};
