#include "ephemeris/pages/position_dialog.h"

#include "shell/stations/station_text.h"

#include "core/engine/station.h"
#include "platform/user_prompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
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

void PosDlg::accept()
{
    // Read as the "2-Where" page reads a station's place.
    const std::pair<QLineEdit*, std::string> checks[] = {
        {longitude_, LongitudeRefusal(longitude_->text().toStdString())},
        {latitude_, LatitudeRefusal(latitude_->text().toStdString())},
        {altitude_, AltitudeRefusal(altitude_->text().toStdString())},
    };
    for (const auto& [edit, refusal] : checks) {
        if (!refusal.empty()) {
            Prompt().inform(QString::fromStdString(refusal));
            edit->setFocus();
            return;
        }
    }
    QDialog::accept();
}

ObserverPosition PosDlg::position() const
{
    ObserverPosition p;
    p.longitudeText = longitude_->text().toStdString();
    p.latitudeText = latitude_->text().toStdString();
    p.altitude = ReadAltitudeText(altitude_->text().toStdString()).value_or(0);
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
