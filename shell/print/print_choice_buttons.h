// The buttons the print dialogs share: a named push button, and Preview,
// Print and Quit, which close the dialog with the user's choice.
#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

enum PrintDialogChoice { PrintDialogPrint = 0, PrintDialogPreview = 1 };

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name);

struct PrintChoiceButtons {
    QPushButton* preview;
    QPushButton* print;  // the default button
    QPushButton* quit;
};

// Makes "Preview", "Print" and "Quit": the first two set `choice` and
// accept the dialog, "Quit" rejects it.
PrintChoiceButtons AddPrintChoiceButtons(QDialog* dialog, int& choice);
