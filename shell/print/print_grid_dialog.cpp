#include "shell/print/print_grid_dialog.h"

#include "shell/frame/bitmap_buttons.h"
#include "shell/frame/help_topics.h"
#include "shell/print/print_choice_buttons.h"
#include "shell/print/print_options_dialog.h"
#include "shell/print/worksheet_print_settings.h"

#include "platform/print_service.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

PrintGridDialog::PrintGridDialog(GridPrinter& printer, std::function<int(int)> paginate, QWidget* parent)
    : QDialog(parent), printer_(printer), paginate_(std::move(paginate)), pageCount_(WorksheetPrint.pageCount)
{
    setObjectName(QStringLiteral("PrintGrid"));
    setWindowTitle(QStringLiteral("Print Grid"));
    auto* all = new QRadioButton(QStringLiteral("&All"), this);
    auto* somePages = new QRadioButton(QStringLiteral("Pa&ges"), this);
    rangeGroup = new QButtonGroup(this);
    rangeGroup->addButton(all, 0);
    rangeGroup->addButton(somePages, 1);
    (WorksheetPrint.rangeChoice == 1 ? somePages : all)->setChecked(true);
    from = new QSpinBox(this);
    to = new QSpinBox(this);
    for (QSpinBox* field : {from, to})
        field->setRange(1, 9999);
    from->setValue(std::max(WorksheetPrint.fromPage, 1));
    to->setValue(std::max(WorksheetPrint.toPage, from->value()));
    pages = new QLineEdit(QString::number(pageCount_), this);
    pages->setReadOnly(true);

    auto* fit = new QRadioButton(QStringLiteral("Fit To Page"), this);
    auto* none = new QRadioButton(QStringLiteral("No Scaling"), this);
    auto* scaled = new QRadioButton(QStringLiteral("Scaled by"), this);
    scalingGroup = new QButtonGroup(this);
    scalingGroup->addButton(fit, FitToPage);
    scalingGroup->addButton(none, NoScaling);
    scalingGroup->addButton(scaled, ScaledBy);
    const int scale = WorksheetPrint.printScale;
    (scale == 0 ? fit : scale == 100 ? none : scaled)->setChecked(true);
    percent = new QSpinBox(this);
    percent->setRange(1, 1000);  // a scale of 0 % or less would give no page size
    percent->setValue(scale > 0 ? scale : 100);

    const PrintChoiceButtons choices = AddPrintChoiceButtons(this, choice);
    QPushButton* setup = NamedButton(this, QStringLiteral("Setup"), "setup");
    QPushButton* margins = NamedButton(this, QStringLiteral("Margins"), "margins");
    QPushButton* help = NamedButton(this, QString(), "help");
    SetHelpButtonBitmap(*help);

    connect(scalingGroup, &QButtonGroup::idClicked, this, &PrintGridDialog::chooseScaling);
    connect(percent, &QSpinBox::valueChanged, this, &PrintGridDialog::percentChanged);
    connect(setup, &QPushButton::clicked, this, &PrintGridDialog::setUpPrinter);
    connect(margins, &QPushButton::clicked, this, &PrintGridDialog::editMargins);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("Menus.htm")); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(all, 0, 0);
    layout->addWidget(somePages, 1, 0);
    // With their edits as buddies the captions show their mnemonics (and
    // Alt+F, Alt+T reach the edits) instead of the ampersands.
    auto* fromCaption = new QLabel(QStringLiteral("&from:"), this);
    fromCaption->setBuddy(from);
    auto* toCaption = new QLabel(QStringLiteral("&to:"), this);
    toCaption->setBuddy(to);
    layout->addWidget(fromCaption, 1, 1);
    layout->addWidget(from, 1, 2);
    layout->addWidget(toCaption, 1, 3);
    layout->addWidget(to, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("the file has"), this), 2, 0);
    layout->addWidget(pages, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("pages"), this), 2, 2);
    layout->addWidget(fit, 3, 0);
    layout->addWidget(none, 4, 0);
    layout->addWidget(scaled, 5, 0);
    layout->addWidget(percent, 5, 1);
    layout->addWidget(new QLabel(QStringLiteral("%"), this), 5, 2);
    layout->addWidget(choices.print, 0, 5);
    layout->addWidget(choices.preview, 1, 5);
    layout->addWidget(choices.quit, 2, 5);
    layout->addWidget(setup, 3, 5);
    layout->addWidget(margins, 4, 5);
    layout->addWidget(help, 5, 5);
}

int PrintGridDialog::rangeChoice() const
{
    return rangeGroup->checkedId() == 1 ? 1 : 0;
}

int PrintGridDialog::fromPage() const
{
    return from->value();
}

int PrintGridDialog::toPage() const
{
    return std::max(to->value(), from->value());
}

void PrintGridDialog::chooseScaling(int scaling)
{
    if (QAbstractButton* button = scalingGroup->button(scaling))
        button->setChecked(true);
    const int wanted = scaling == FitToPage ? 0 : scaling == NoScaling ? 100 : percent->value();
    if (wanted == WorksheetPrint.printScale)
        return;
    WorksheetPrint.printScale = wanted;
    repaginate();
}

void PrintGridDialog::percentChanged()
{
    if (scalingGroup->checkedId() == ScaledBy)
        chooseScaling(ScaledBy);
}

void PrintGridDialog::editMargins()
{
    if (EditPrintMargins(this, printer_))
        repaginate();
}

void PrintGridDialog::setUpPrinter()
{
    if (Printing().setUp(this))
        repaginate();
}

void PrintGridDialog::repaginate()
{
    pageCount_ = paginate_ ? paginate_(WorksheetPrint.printScale) : 0;
    WorksheetPrint.pageCount = pageCount_;
    pages->setText(QString::number(pageCount_));
    to->setValue(std::max(pageCount_, 1));
}
