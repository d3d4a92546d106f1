#include "minorplanets/pages/input_separator.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

InputSeparator::InputSeparator(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("InputSeparator"));
    setWindowTitle(QStringLiteral("Your file is ..."));
    tab_ = new QRadioButton(QStringLiteral("tab separated"), this);
    comma_ = new QRadioButton(QStringLiteral("comma separated"), this);
    other_ = new QRadioButton(QStringLiteral("other ..."), this);
    comma_->setChecked(true);
    otherEdit_ = new QLineEdit(this);
    otherEdit_->setMaxLength(8);
    connect(otherEdit_, &QLineEdit::textEdited, this, [this] { other_->setChecked(true); });

    auto* proceed = new QPushButton(QStringLiteral("continue"), this);
    proceed->setObjectName(QStringLiteral("continue"));
    proceed->setDefault(true);
    connect(proceed, &QPushButton::clicked, this, &InputSeparator::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(tab_, 0, 0);
    grid->addWidget(comma_, 1, 0);
    grid->addWidget(other_, 2, 0);
    grid->addWidget(otherEdit_, 2, 1);
    grid->addWidget(proceed, 3, 0, 1, 2, Qt::AlignRight);
}

void InputSeparator::accept()
{
    if (tab_->isChecked()) {
        separator_ = '\t';
    } else if (other_->isChecked()) {
        const QString text = otherEdit_->text();
        const bool usable = !text.isEmpty() && text.at(0).unicode() > 0 && text.at(0).unicode() < 0x80;
        separator_ = usable ? static_cast<char>(text.at(0).unicode()) : ',';
    } else {
        separator_ = ',';
    }
    QDialog::accept();
}

char AskInputSeparator(QWidget* parent)
{
    InputSeparator dialog(parent);
    dialog.exec();
    return dialog.separator();
}
