#include "shell/print_graph_dialog.h"

#include "platform/print_service.h"

#include <QHBoxLayout>
#include <QPushButton>

PrintGraphDialog::PrintGraphDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintGraph"));
    setWindowTitle(QStringLiteral("Print Graph"));
    auto* setup = new QPushButton(QStringLiteral("Setup"), this);
    auto* preview = new QPushButton(QStringLiteral("Preview"), this);
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    auto* quit = new QPushButton(QStringLiteral("Quit"), this);
    setup->setObjectName(QStringLiteral("setup"));
    preview->setObjectName(QStringLiteral("preview"));
    print->setObjectName(QStringLiteral("print"));
    quit->setObjectName(QStringLiteral("quit"));
    print->setDefault(true);
    connect(setup, &QPushButton::clicked, this, [this] { Printing().setUp(this); });
    connect(preview, &QPushButton::clicked, this, [this] {
        choice = PreviewChoice;
        accept();
    });
    connect(print, &QPushButton::clicked, this, [this] {
        choice = PrintChoice;
        accept();
    });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    for (QPushButton* button : {setup, preview, print, quit})
        layout->addWidget(button);
}
