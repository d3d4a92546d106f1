#include "shell/graph/derivative_dialog.h"

#include "shell/graph/graph_curves.h"
#include "shell/pages/number_field.h"

#include "core/chebyshev/chebyshev_piece.h"

#include "platform/clipboard.h"
#include "platform/user_prompt.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cfloat>

DerivativeDialog::DerivativeDialog(const GraphCurveState& curves, QWidget* parent)
    : QDialog(parent), curves_(curves)
{
    setObjectName(QStringLiteral("Derivative"));
    setWindowTitle(QStringLiteral("Derivative"));
    blue_ = new QRadioButton(QStringLiteral("Blue curve"), this);
    red_ = new QRadioButton(QStringLiteral("Red curve"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(blue_, BlueCurve);
    group->addButton(red_, RedCurve);
    blue_->setChecked(true);

    date_ = new QLineEdit(curves.lastX == DBL_MAX ? QString() : NumberFieldText(curves.lastX), this);
    date_->setObjectName(QStringLiteral("atJd"));
    result_ = new QLineEdit(this);
    result_->setObjectName(QStringLiteral("result"));
    result_->setReadOnly(true);

    auto* computeButton = new QPushButton(QStringLiteral("Compute"), this);
    computeButton->setObjectName(QStringLiteral("compute"));
    computeButton->setDefault(true);
    auto* quitButton = new QPushButton(QStringLiteral("Quit"), this);
    connect(computeButton, &QPushButton::clicked, this, &DerivativeDialog::compute);
    connect(quitButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* curvesRow = new QHBoxLayout;
    curvesRow->addWidget(blue_);
    curvesRow->addWidget(red_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("at JD"), date_);
    form->addRow(QString(), result_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(computeButton);
    buttons->addWidget(quitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(curvesRow);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("The result is copied\n to the clipboard"), this));
    layout->addLayout(buttons);
}

void DerivativeDialog::compute()
{
    double jd = 0.0;
    if (!ReadNumberField(date_->text(), jd)) {
        result_->clear();
        Prompt().inform(QStringLiteral("Please enter a number."));
        return;
    }
    const CurveSource& source = curves_.source[red_->isChecked() ? RedCurve : BlueCurve];
    if (!source.piece || source.piece->n == 0) {
        result_->clear();
        return;
    }
    const double derivative = ChebyshevComponentDerivative(*source.piece, source.component, jd);
    if (derivative == DBL_MAX) {
        result_->setText(QStringLiteral("Not found"));
        return;
    }
    const QString text = QString::asprintf("%.12f", derivative);
    result_->setText(text);
    CopyTextToClipboard(text);
}
