#include "shell/pages/input_number_dialog.h"

#include "shell/pages/number_field.h"

#include "platform/user_prompt.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

InputNumberDialog::InputNumberDialog(const QString& question, double start, QWidget* parent)
    : QDialog(parent), value_(start)
{
    setObjectName(QStringLiteral("InputNumber"));
    setWindowTitle(question);
    edit_ = new QLineEdit(NumberFieldText(start), this);
    edit_->setObjectName(QStringLiteral("number"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
}

void InputNumberDialog::accept()
{
    double number = 0.0;
    if (!ReadNumberField(edit_->text(), number)) {
        Prompt().inform(QStringLiteral("Please enter a number."));
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    value_ = number;
    QDialog::accept();
}

double AskNumber(QWidget* parent, const QString& question, double start, double whenCancelled)
{
    InputNumberDialog dialog(question, start, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.value() : whenCancelled;
}
