#include "ephemeris/pages/position_dialog.h"

#include "core/engine/station.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Edit(const QString& name, const std::string& text, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

PosDlg::PosDlg(const ObserverPosition& start, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PosDlg"));
    setWindowTitle(QStringLiteral("Observer Position"));
    longitude_ = Edit(QStringLiteral("longitude"), start.longitudeText, this);
    latitude_ = Edit(QStringLiteral("latitude"), start.latitudeText, this);
    altitude_ = Edit(QStringLiteral("altitude"), std::to_string(start.altitude), this);
    altitude_->setValidator(new QIntValidator(-100000, 100000, altitude_));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Longitude  (East +)"), longitude_);
    form->addRow(QStringLiteral("Latitude   (North +)"), latitude_);
    form->addRow(QStringLiteral("Altitude (in meters)"), altitude_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

ObserverPosition PosDlg::position() const
{
    ObserverPosition p;
    p.longitudeText = longitude_->text().toStdString();
    p.latitudeText = latitude_->text().toStdString();
    bool ok = false;
    const int altitude = altitude_->text().trimmed().toInt(&ok);
    p.altitude = ok ? altitude : 0;
    return p;
}

std::optional<ObserverPosition> AskObserverPosition(QWidget* parent)
{
    const StationRecord& station = CurrentStationRecord();
    PosDlg dialog({station.longitudeText, station.latitudeText, station.altitude}, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.position();
}
