#include "shell/print/print_graph_dialog.h"

#include "shell/print/print_choice_buttons.h"

#include "platform/print_service.h"

#include <QHBoxLayout>
#include <QPushButton>

PrintGraphDialog::PrintGraphDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintGraph"));
    setWindowTitle(QStringLiteral("Print Graph"));
    QPushButton* setup = NamedButton(this, QStringLiteral("Setup"), "setup");
    const PrintChoiceButtons choices = AddPrintChoiceButtons(this, choice);
    connect(setup, &QPushButton::clicked, this, [this] { Printing().setUp(this); });
    auto* layout = new QHBoxLayout(this);
    for (QPushButton* button : {setup, choices.preview, choices.print, choices.quit})
        layout->addWidget(button);
}
