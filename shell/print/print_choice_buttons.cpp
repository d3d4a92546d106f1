#include "shell/print/print_choice_buttons.h"

#include <QDialog>
#include <QPushButton>

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

PrintChoiceButtons AddPrintChoiceButtons(QDialog* dialog, int& choice)
{
    PrintChoiceButtons buttons{NamedButton(dialog, QStringLiteral("Preview"), "preview"),
                               NamedButton(dialog, QStringLiteral("Print"), "print"),
                               NamedButton(dialog, QStringLiteral("Quit"), "quit")};
    buttons.print->setDefault(true);
    QObject::connect(buttons.preview, &QPushButton::clicked, dialog, [dialog, &choice] {
        choice = PrintDialogPreview;
        dialog->accept();
    });
    QObject::connect(buttons.print, &QPushButton::clicked, dialog, [dialog, &choice] {
        choice = PrintDialogPrint;
        dialog->accept();
    });
    QObject::connect(buttons.quit, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}
