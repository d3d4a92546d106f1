#include "ephemeris/pages/refraction_dialog.h"

#include "ephemeris/risings/refraction.h"

#include "shell/frame/app_settings.h"
#include "shell/pages/number_field.h"
#include "shell/pages/page_buttons.h"
#include "shell/stations/station_text.h"
#include "shell/stations/stations.h"

#include "core/math/angle.h"
#include "core/text/angle_text.h"
#include "core/text/sexagesimal_parse.h"

#include "platform/user_prompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Number(double value)
{
    return QString::number(value, 'g', 10);
}

}  // namespace

void LoadRefractionDefaults()
{
    RefractionConditions.temperature = StoredTemperature * 0.01;
    RefractionConditions.pressure = StoredPressure * 0.01;
}

RefractionDlg::RefractionDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Atmosphere and Refraction"));
    setWindowTitle(QStringLiteral("Atmosphere and Refraction"));
    auto* layout = new QVBoxLayout(this);

    auto* conditions = new QGroupBox(QStringLiteral("Define the athmospheric conditions"), this);
    auto* grid = new QGridLayout(conditions);
    const auto field = [&](int row, int column, const QString& label, const QString& name) {
        auto* edit = new QLineEdit(conditions);
        edit->setObjectName(name);
        grid->addWidget(new QLabel(label, conditions), row, column);
        grid->addWidget(edit, row, column + 1);
        return edit;
    };
    temperature_ = field(0, 0, QStringLiteral("T (\u00b0C)"), QStringLiteral("temperature"));
    pressure_ = field(1, 0, QStringLiteral("P (hPa)"), QStringLiteral("pressure"));
    waterVapour_ = field(2, 0, QStringLiteral("H\u00b2O Press. (Pa)"), QStringLiteral("waterVapour"));
    wavelength_ = field(0, 2, QStringLiteral("lambda (nano m)"), QStringLiteral("wavelength"));
    latitude_ = field(1, 2, QStringLiteral("Latitude   (N+)"), QStringLiteral("latitude"));
    altitude_ = field(2, 2, QStringLiteral("Alttitude  (m)"), QStringLiteral("altitude"));
    QPushButton* save = CommandButton(QStringLiteral("Save T && P as default"), conditions);
    save->setObjectName(QStringLiteral("Save"));
    QPushButton* set = CommandButton(QStringLiteral("Set"), conditions);
    grid->addWidget(save, 3, 0, 1, 2);
    grid->addWidget(set, 3, 2, 1, 2);
    layout->addWidget(conditions);

    auto* compute = new QGroupBox(QStringLiteral("Compute the refraction at ..."), this);
    auto* row = new QHBoxLayout(compute);
    zenith_ = new QLineEdit(compute);
    zenith_->setObjectName(QStringLiteral("zenith"));
    refraction_ = new QLineEdit(compute);
    refraction_->setObjectName(QStringLiteral("refraction"));
    refraction_->setReadOnly(true);
    QPushButton* refract = CommandButton(QStringLiteral("Refraction"), compute);
    row->addWidget(new QLabel(QStringLiteral("Zenith dist. (\u00b0 ' \")"), compute));
    row->addWidget(zenith_);
    row->addWidget(refract);
    row->addWidget(refraction_);
    layout->addWidget(compute);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpTopicButton(QStringLiteral("Refraction.htm"), this));
    buttons->addStretch();
    QPushButton* quit = CommandButton(QStringLiteral("Quit"), this);
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(save, &QPushButton::clicked, this, &RefractionDlg::saveDefaults);
    connect(set, &QPushButton::clicked, this, &RefractionDlg::setConditions);
    connect(refract, &QPushButton::clicked, this, &RefractionDlg::computeRefraction);
    connect(quit, &QPushButton::clicked, this, &QDialog::accept);

    // The station's latitude and altitude, the conditions' temperature and
    // pressure; wavelength and water vapour start at 590 nm and 0 Pa.
    const StationRecord& station = CurrentStation();
    latitude_->setText(QString::fromStdString(station.latitudeText));
    altitude_->setText(QString::number(station.altitude));
    temperature_->setText(Number(RefractionConditions.temperature));
    pressure_->setText(Number(RefractionConditions.pressure));
    wavelength_->setText(Number(590.0));
    waterVapour_->setText(Number(0.0));
}

bool RefractionDlg::readNumber(QLineEdit* edit, double& value)
{
    if (ReadNumberField(edit->text(), value))
        return true;
    Prompt().inform(QStringLiteral("Please enter a number."));
    edit->setFocus();
    return false;
}

bool RefractionDlg::refuse(QLineEdit* edit, const QString& message)
{
    Prompt().inform(message);
    edit->setFocus();
    return false;
}

bool RefractionDlg::temperatureAndPressureTaken(double temperature, double pressure)
{
    if (!IsValidRefractionTemperature(temperature))
        return refuse(temperature_, QStringLiteral("The temperature must be above -100 \u00b0C."));
    if (temperature > HighestRefractionTemperature)
        return refuse(temperature_, QStringLiteral("The temperature must be at most 60 \u00b0C."));
    if (!IsValidRefractionPressure(pressure))
        return refuse(pressure_, QStringLiteral("The pressure must be above 0 hPa."));
    if (pressure > HighestRefractionPressure)
        return refuse(pressure_, QStringLiteral("The pressure must be at most 1200 hPa."));
    return true;
}

void RefractionDlg::saveDefaults()
{
    double temperature = 0.0;
    double pressure = 0.0;
    if (!readNumber(temperature_, temperature) || !readNumber(pressure_, pressure)
        || !temperatureAndPressureTaken(temperature, pressure))
        return;
    StoredTemperature = Hundredths(temperature);
    StoredPressure = Hundredths(pressure);
}

void RefractionDlg::setConditions()
{
    RefractionConditionValues c;
    if (!readNumber(temperature_, c.temperature) || !readNumber(pressure_, c.pressure)
        || !readNumber(wavelength_, c.wavelength) || !readNumber(waterVapour_, c.waterVapour)
        || !readNumber(altitude_, c.altitude))
        return;
    if (!temperatureAndPressureTaken(c.temperature, c.pressure))
        return;
    if (!IsValidRefractionWavelength(c.wavelength)) {
        (void)refuse(wavelength_, QStringLiteral("The wavelength must be at least 100 nm."));
        return;
    }
    if (c.wavelength > LongestRefractionWavelength) {
        (void)refuse(wavelength_, QStringLiteral("The wavelength must be at most 20000 nm."));
        return;
    }
    if (const std::string refusal = AltitudeRangeRefusal(c.altitude); !refusal.empty()) {
        (void)refuse(altitude_, QString::fromStdString(refusal));
        return;
    }
    const std::string latitude = latitude_->text().toStdString();
    if (const std::string refusal = LatitudeRefusal(latitude); !refusal.empty()) {
        Prompt().inform(QString::fromStdString(refusal));
        latitude_->setFocus();
        return;
    }
    // As the station's latitude is read: "45 S" is the south.
    c.latitude = LatitudeDegrees(latitude).value_or(0.0);
    RefractionConditions = c;
}

void RefractionDlg::computeRefraction()
{
    const Angle z = ParseAngle(zenith_->text().toStdString());
    zenith_->setText(QString::fromStdString(FormatAngle("dms.2", z)));
    const RefractionConditionValues& c = RefractionConditions;
    const double r = RefractionAngle(AngleToDecimal(z), c.temperature, c.pressure, c.wavelength, c.waterVapour,
                                     c.latitude, c.altitude);
    refraction_->setText(QString::fromStdString(FormatAngle("ms.2", AngleFromDecimal(r / 3600.0))));
}
