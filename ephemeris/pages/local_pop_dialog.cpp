#include "ephemeris/pages/local_pop_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Field(const QString& name, const std::string& text, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

LocalPop::LocalPop(const LocalPopTexts& texts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LocalPop"));
    setWindowTitle(QStringLiteral("Local circumstances"));
    auto* top = new QGridLayout;
    const struct {
        const char* label;
        const char* name;
        const std::string& text;
    } header[] = {
        {"Longitude", "longitude", texts.longitude}, {"Latitude", "latitude", texts.latitude},
        {"Eclipse", "eclipse", texts.eclipseType},   {"Magnitude", "magnitude", texts.magnitude},
        {"Duratio", "duration", texts.duration},
    };
    int row = 0;
    for (const auto& h : header) {
        top->addWidget(new QLabel(QString::fromLatin1(h.label), this), row, 0);
        top->addWidget(Field(QString::fromLatin1(h.name), h.text, this), row, 1);
        ++row;
    }

    auto* events = new QGridLayout;
    events->addWidget(new QLabel(QStringLiteral("UT"), this), 0, 1);
    events->addWidget(new QLabel(QStringLiteral("Pole"), this), 0, 2);
    events->addWidget(new QLabel(QStringLiteral("Zenith"), this), 0, 3);
    const char* names[LocalPopEventCount] = {"First external contact", "First internal contact", "Maximum eclipse",
                                             "Last internal contact", "Last external contact"};
    for (int i = 0; i < LocalPopEventCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        events->addWidget(new QLabel(QString::fromLatin1(names[i]), this), i + 1, 0);
        QLineEdit* time = Field(QStringLiteral("time%1").arg(i), texts.times[k], this);
        time->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00:00.0")));
        events->addWidget(time, i + 1, 1);
        events->addWidget(Field(QStringLiteral("pole%1").arg(i), texts.poleAngles[k], this), i + 1, 2);
        events->addWidget(Field(QStringLiteral("zenith%1").arg(i), texts.zenithAngles[k], this), i + 1, 3);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(events);
    layout->addWidget(buttons);
}

QLineEdit* LocalPop::field(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}
