#include "shell/pages/scrolling_dialog.h"

#include "platform/user_prompt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ScrollingDialog::ScrollingDialog(const ScrollingValues& values, QWidget* parent)
    : QDialog(parent), values_(values)
{
    setObjectName(QStringLiteral("ScrollingDlg"));
    setWindowTitle(QStringLiteral("Scrolling"));
    auto* grid = new QGridLayout;
    auto edit = [this](const char* name, int value) {
        auto* e = new QLineEdit(QString::number(value), this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    mouseDelay_ = edit("mouseDelay", values.mouseDelay);
    keyDelay_ = edit("keyDelay", values.keyDelay);
    keyMode_ = edit("keyMode", values.keyMode);
    grid->addWidget(new QLabel(QStringLiteral("Mouse delay"), this), 0, 0);
    grid->addWidget(mouseDelay_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Key delay"), this), 1, 0);
    grid->addWidget(keyDelay_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Key mode"), this), 2, 0);
    grid->addWidget(keyMode_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("0 - 1000"), this), 2, 2);

    auto* box = new QGroupBox(QStringLiteral("Ballistic"), this);
    auto* radios = new QVBoxLayout(box);
    ballistic_ = new QButtonGroup(this);
    const char* labels[4] = {"OFF", "ON", "Speed Squared", "Speed Cubed"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(labels[i]), box);
        ballistic_->addButton(radio, i);
        radios->addWidget(radio);
    }
    if (QAbstractButton* radio = ballistic_->button(values.ballisticMode))
        radio->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &ScrollingDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(box);
    layout->addLayout(buttons);
}

void ScrollingDialog::accept()
{
    // The grid's own ranges: mouse delay 0..32000, key delay 0 or more, key
    // mode 0..1000.
    struct Field {
        QLineEdit* edit;
        int low;
        int high;
        const char* name;
        int* value;
    };
    ScrollingValues read = values_;
    const Field fields[] = {
        {mouseDelay_, 0, 32000, "mouse delay", &read.mouseDelay},
        {keyDelay_, 0, 2147483647, "key delay", &read.keyDelay},
        {keyMode_, 0, 1000, "key mode", &read.keyMode},
    };
    for (const Field& f : fields) {
        bool ok = false;
        const int value = f.edit->text().trimmed().toInt(&ok);
        if (!ok || value < f.low || value > f.high) {
            Prompt().inform(QStringLiteral("The %1 must be a whole number from %2 to %3.")
                                .arg(QString::fromLatin1(f.name))
                                .arg(f.low)
                                .arg(f.high));
            f.edit->setFocus();
            return;
        }
        *f.value = value;
    }
    if (ballistic_->checkedId() >= 0)
        read.ballisticMode = ballistic_->checkedId();
    values_ = read;
    QDialog::accept();
}
