#include "shell/print/print_options_dialog.h"

#include "shell/frame/app_settings.h"

#include "grid/grid_printer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

QSpinBox* MarginField(QWidget* parent, const char* name)
{
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(0, PrintOptionsDialog::MaxMargin);
    field->setValue(20);
    return field;
}

} // namespace

PrintOptionsDialog::PrintOptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintOptions"));
    setWindowTitle(QStringLiteral("Print Options"));
    left = MarginField(this, "left");
    right = MarginField(this, "right");
    top = MarginField(this, "top");
    bottom = MarginField(this, "bottom");
    save = new QCheckBox(QStringLiteral("Save"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Left Margin (mm)"), left);
    form->addRow(QStringLiteral("Right Margin (mm)"), right);
    form->addRow(QStringLiteral("Top Margin (mm)"), top);
    form->addRow(QStringLiteral("Bottom Margin (mm)"), bottom);
    form->addRow(save);
    form->addRow(buttons);
}

void ApplyPrintMargins(const PrintOptionsDialog& dialog, GridPrinter& printer)
{
    printer.marginLeft = dialog.left->value();
    printer.marginRight = dialog.right->value();
    printer.marginTop = dialog.top->value();
    printer.marginBottom = dialog.bottom->value();
    if (dialog.save->isChecked())
        PrintMargins = Margins{printer.marginLeft, printer.marginRight, printer.marginTop, printer.marginBottom};
}

bool EditPrintMargins(QWidget* parent, GridPrinter& printer)
{
    PrintOptionsDialog dialog(parent);
    dialog.left->setValue(printer.marginLeft);
    dialog.right->setValue(printer.marginRight);
    dialog.top->setValue(printer.marginTop);
    dialog.bottom->setValue(printer.marginBottom);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ApplyPrintMargins(dialog, printer);
    return true;
}
