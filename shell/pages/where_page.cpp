#include "shell/pages/where_page.h"

#include "shell/pages/enter_edit.h"
#include "shell/pages/location_dialog.h"
#include "shell/pages/page_buttons.h"
#include "shell/pages/time_zones_dialog.h"
#include "shell/pages/when_dates.h"
#include "shell/stations/place_pick.h"
#include "shell/stations/station_text.h"
#include "shell/stations/stations.h"
#include "shell/stations/system_zone.h"
#include "shell/stations/time_zone_table.h"
#include "shell/stations/zone_rules.h"
#include "core/text/decimal_text.h"

#include "platform/user_prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

std::string SelectedStationName;

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string Std(const QString& s)
{
    return s.toStdString();
}

QComboBox* RuleCombo(QWidget* parent, const QString& name, std::initializer_list<const char*> items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const char* item : items)
        combo->addItem(QString::fromLatin1(item));
    return combo;
}

void SetIndex(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

} // namespace

WherePageWidget::WherePageWidget(QWidget* parent)
    : SettingsPage(QStringLiteral("2-Where"), parent), cities_(CityTable()), observatories_(ObservatoryTable())
{
    setObjectName(QStringLiteral("CWhere"));
    buildControls();
}

void WherePageWidget::setPlaceTables(std::span<const LocationEntry> cities,
                                     std::span<const LocationEntry> observatories)
{
    cities_ = cities;
    observatories_ = observatories;
}

void WherePageWidget::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildStationBox());
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildPlaceBox());
    middle->addWidget(buildZoneBox(), 1);
    layout->addLayout(middle);
    layout->addWidget(buildCommands());
}

QWidget* WherePageWidget::buildStationBox()
{
    auto* box = new QGroupBox(QStringLiteral("Station"), this);
    auto* grid = new QGridLayout(box);
    stationList_ = new QComboBox(box);
    stationList_->setObjectName(QStringLiteral("stationList"));
    stationList_->setEditable(true);
    stationList_->setInsertPolicy(QComboBox::NoInsert);
    stationList_->setMinimumWidth(200);
    connect(stationList_, &QComboBox::activated, this,
            [this](int index) { selectStation(stationList_->itemText(index)); });
    grid->addWidget(stationList_, 0, 0, 1, 2);
    currentText_ = new QLineEdit(box);
    currentText_->setObjectName(QStringLiteral("currentText"));
    currentText_->setReadOnly(true);
    defaultText_ = new QLineEdit(box);
    defaultText_->setObjectName(QStringLiteral("defaultText"));
    defaultText_->setReadOnly(true);
    QPushButton* current = CommandButton(QStringLiteral("Current"), box);
    QPushButton* byDefault = CommandButton(QStringLiteral("Default"), box);
    connect(current, &QPushButton::clicked, this, &WherePageWidget::makeCurrent);
    connect(byDefault, &QPushButton::clicked, this, &WherePageWidget::makeDefault);
    grid->addWidget(current, 1, 0);
    grid->addWidget(currentText_, 1, 1);
    grid->addWidget(byDefault, 2, 0);
    grid->addWidget(defaultText_, 2, 1);

    auto* buttons = new QVBoxLayout;
    const std::pair<const char*, void (WherePageWidget::*)()> commands[] = {
        {"Insert", &WherePageWidget::insertStation},
        {"Update", &WherePageWidget::updateStation},
        {"Delete", &WherePageWidget::deleteStation},
        {"Cancel", &WherePageWidget::cancelChanges},
    };
    for (const auto& [text, action] : commands) {
        QPushButton* button = CommandButton(QString::fromLatin1(text), box);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 0, 2, 3, 1);
    return box;
}

QWidget* WherePageWidget::buildPlaceBox()
{
    auto* box = new QGroupBox(QStringLiteral("Place"), this);
    auto* grid = new QGridLayout(box);
    auto edit = [box](const char* name) {
        auto* e = new EnterEdit(box);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    latitude_ = edit("latitude");
    longitude_ = edit("longitude");
    altitude_ = edit("altitude");
    grid->addWidget(new QLabel(QStringLiteral("Latitude   (North +)"), box), 0, 0);
    grid->addWidget(latitude_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Longitude  (East +)"), box), 1, 0);
    grid->addWidget(longitude_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Altitude (in meters)"), box), 2, 0);
    grid->addWidget(altitude_, 2, 1);
    comment_ = new QLineEdit(box);
    comment_->setObjectName(QStringLiteral("comment"));
    grid->addWidget(new QLabel(QStringLiteral("Comments"), box), 3, 0);
    grid->addWidget(comment_, 3, 1);
    auto* tables = new QHBoxLayout;
    const std::pair<const char*, void (WherePageWidget::*)()> commands[] = {
        {"Cities", &WherePageWidget::chooseCity},
        {"Observatories", &WherePageWidget::chooseObservatory},
    };
    for (const auto& [text, action] : commands) {
        QPushButton* button = CommandButton(QString::fromLatin1(text), box);
        connect(button, &QPushButton::clicked, this, action);
        tables->addWidget(button);
    }
    grid->addLayout(tables, 4, 0, 1, 2);
    for (EnterEdit* e : {latitude_, longitude_, altitude_}) {
        e->setMinimumWidth(100);
        connect(e, &EnterEdit::enterPressed, this, [this, e] { onEnter(e); });
    }
    comment_->setMinimumWidth(160);
    return box;
}

QWidget* WherePageWidget::buildZoneBox()
{
    auto* box = new QGroupBox(QStringLiteral("Time zone"), this);
    auto* grid = new QGridLayout(box);
    offset_ = new EnterEdit(box);
    offset_->setObjectName(QStringLiteral("offset"));
    grid->addWidget(new QLabel(QStringLiteral("Offset from GMT (East +)"), box), 0, 0, 1, 3);
    grid->addWidget(offset_, 0, 3, 1, 2);
    daylight_ = new QCheckBox(QStringLiteral("Use \nDaylight\n Saving\nTime"), box);
    daylight_->setObjectName(QStringLiteral("daylightSaving"));
    grid->addWidget(daylight_, 1, 0, 3, 1);
    const QStringList headings = {QStringLiteral("Week"), QStringLiteral("Day"), QStringLiteral("Month"),
                                  QStringLiteral("Hour")};
    for (int i = 0; i < headings.size(); ++i)
        grid->addWidget(new QLabel(headings[i], box), 1, i + 2);
    auto weeks = {"", "First", "Second", "Third", "Fourth", "Last"};
    auto days = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    auto months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    startWeek_ = RuleCombo(box, QStringLiteral("startWeek"), weeks);
    startWeekday_ = RuleCombo(box, QStringLiteral("startWeekday"), days);
    startMonth_ = RuleCombo(box, QStringLiteral("startMonth"), months);
    startHour_ = new EnterEdit(box);
    startHour_->setObjectName(QStringLiteral("startHour"));
    endWeek_ = RuleCombo(box, QStringLiteral("endWeek"), weeks);
    endWeekday_ = RuleCombo(box, QStringLiteral("endWeekday"), days);
    endMonth_ = RuleCombo(box, QStringLiteral("endMonth"), months);
    endHour_ = new EnterEdit(box);
    endHour_->setObjectName(QStringLiteral("endHour"));
    grid->addWidget(new QLabel(QStringLiteral("DST First"), box), 2, 1);
    grid->addWidget(startWeek_, 2, 2);
    grid->addWidget(startWeekday_, 2, 3);
    grid->addWidget(startMonth_, 2, 4);
    grid->addWidget(startHour_, 2, 5);
    grid->addWidget(new QLabel(QStringLiteral("DST Last"), box), 3, 1);
    grid->addWidget(endWeek_, 3, 2);
    grid->addWidget(endWeekday_, 3, 3);
    grid->addWidget(endMonth_, 3, 4);
    grid->addWidget(endHour_, 3, 5);
    bias_ = new EnterEdit(box);
    bias_->setObjectName(QStringLiteral("bias"));
    grid->addWidget(new QLabel(QStringLiteral("Daylight\nBias "), box), 4, 1);
    grid->addWidget(bias_, 4, 2);
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, void (WherePageWidget::*)()> commands[] = {
        {"Reset", &WherePageWidget::resetZone},
        {"System TZI", &WherePageWidget::takeSystemZone},
        {"Zone hints", &WherePageWidget::chooseZoneHint},
    };
    for (const auto& [text, action] : commands) {
        QPushButton* button = CommandButton(QString::fromLatin1(text), box);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 5, 0, 1, 6);
    for (EnterEdit* e : {offset_, bias_, endHour_, startHour_}) {
        e->setMinimumWidth(56);
        connect(e, &EnterEdit::enterPressed, this, [this, e] { onEnter(e); });
    }
    return box;
}

QWidget* WherePageWidget::buildCommands()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(HelpTopicButton(QStringLiteral("where_dialog.htm"), row));
    return row;
}

void WherePageWidget::initialize()
{
    SelectedStationName = DefaultStationName;
    CurrentStationName = SelectedStationName;
    StationToPage(Stations[DefaultStationName], fields_);
    fields_.stationName = DefaultStationName;
    fillStationList();
    writeControls();
}

void WherePageWidget::fillStationList()
{
    stationList_->clear();
    for (const auto& entry : Stations)
        stationList_->addItem(Text(entry.first));
    stationList_->setCurrentIndex(stationList_->findText(Text(SelectedStationName), Qt::MatchExactly));
}

void WherePageWidget::showStation(const std::string& name)
{
    const auto found = Stations.find(name);
    StationToPage(found == Stations.end() ? StationRecord{} : found->second, fields_);
    fields_.stationName = name;
}

WhereFields WherePageWidget::shownFields() const
{
    auto* self = const_cast<WherePageWidget*>(this);
    self->readControls(false);
    return fields_;
}

bool WherePageWidget::readControls(bool strict)
{
    const std::string altitudeText = Std(altitude_->text());
    const int altitude = ReadAltitudeText(altitudeText).value_or(LeadingInt(altitudeText));
    if (strict) {
        for (const EnterEdit* edit :
             {altitude_, latitude_, longitude_, offset_, startHour_, endHour_, bias_}) {
            if (const std::string refusal = refusalOf(edit); !refusal.empty()) {
                Prompt().inform(Text(refusal));
                return false;
            }
        }
    }
    fields_.stationName = Std(stationList_->currentText());
    fields_.latitudeText = Std(latitude_->text());
    fields_.longitudeText = Std(longitude_->text());
    fields_.altitude = altitude;
    fields_.offsetText = Std(offset_->text());
    fields_.daylightSaving = daylight_->isChecked() ? 1 : 0;
    fields_.startWeek = startWeek_->currentIndex();
    fields_.startWeekday = startWeekday_->currentIndex();
    fields_.startMonth = startMonth_->currentIndex();
    fields_.startHourText = Std(startHour_->text());
    fields_.endWeek = endWeek_->currentIndex();
    fields_.endWeekday = endWeekday_->currentIndex();
    fields_.endMonth = endMonth_->currentIndex();
    fields_.endHourText = Std(endHour_->text());
    fields_.biasText = Std(bias_->text());
    fields_.comment = Std(comment_->text());
    return true;
}

void WherePageWidget::writeControls()
{
    stationList_->setEditText(Text(fields_.stationName));
    currentText_->setText(Text(CurrentStationName));
    defaultText_->setText(Text(DefaultStationName));
    latitude_->setText(Text(fields_.latitudeText));
    longitude_->setText(Text(fields_.longitudeText));
    altitude_->setText(QString::number(fields_.altitude));
    offset_->setText(Text(fields_.offsetText));
    daylight_->setChecked(fields_.daylightSaving != 0);
    SetIndex(startWeek_, fields_.startWeek);
    SetIndex(startWeekday_, fields_.startWeekday);
    SetIndex(startMonth_, fields_.startMonth);
    startHour_->setText(Text(fields_.startHourText));
    SetIndex(endWeek_, fields_.endWeek);
    SetIndex(endWeekday_, fields_.endWeekday);
    SetIndex(endMonth_, fields_.endMonth);
    endHour_->setText(Text(fields_.endHourText));
    bias_->setText(Text(fields_.biasText));
    comment_->setText(Text(fields_.comment));
}

std::string WherePageWidget::acceptableName()
{
    const std::string name(TrimRight(fields_.stationName));
    if (const std::string refusal = StationNameRefusal(name); !refusal.empty()) {
        Prompt().inform(Text(refusal));
        return {};
    }
    return name;
}

void WherePageWidget::insertStation()
{
    if (!readControls(true))
        return;
    const std::string name = acceptableName();
    if (name.empty())
        return;
    SelectedStationName = name;
    PageToStation(fields_, Stations[SelectedStationName]);
    fields_.stationName = name;
    fillStationList();
    stationList_->setEditText(Text(name));
}

void WherePageWidget::updateStation()
{
    if (!readControls(true))
        return;
    const std::string name = acceptableName();
    if (name.empty())
        return;
    if (name != SelectedStationName) {
        // The current and default names follow the station they name.
        const std::string old = SelectedStationName;
        const auto found = Stations.find(old);
        StationRecord record = found == Stations.end() ? StationRecord{} : found->second;
        if (found != Stations.end())
            Stations.erase(found);
        Stations[name] = record;
        if (CurrentStationName == old)
            CurrentStationName = name;
        if (DefaultStationName == old)
            DefaultStationName = name;
        SelectedStationName = name;
    }
    WhenPageStale = 1;
    PageToStation(fields_, Stations[SelectedStationName]);
    fields_.stationName = name;
    fillStationList();
    currentText_->setText(Text(CurrentStationName));
    defaultText_->setText(Text(DefaultStationName));
    stationList_->setEditText(Text(name));
}

void WherePageWidget::deleteStation()
{
    const int index = stationList_->currentIndex();
    if (index < 0)
        return;
    const std::string name = Std(stationList_->itemText(index));
    if (name == CurrentStationName || name == DefaultStationName) {
        Prompt().inform(QStringLiteral("\"%1\" is the %2 station and cannot be deleted. Make another "
                                       "station %2 first.")
                            .arg(Text(name), name == CurrentStationName ? QStringLiteral("current")
                                                                       : QStringLiteral("default")));
        return;
    }
    Stations.erase(name);
    stationList_->removeItem(index);
    const int shown = index > 0 ? index - 1 : 0;
    if (stationList_->count() == 0) {
        SelectedStationName.clear();
        fields_ = WhereFields{};
        writeControls();
        return;
    }
    stationList_->setCurrentIndex(shown);
    selectStation(stationList_->itemText(shown));
}

void WherePageWidget::cancelChanges()
{
    readControls(false);
    showStation(SelectedStationName);
    stationList_->setCurrentIndex(stationList_->findText(Text(SelectedStationName), Qt::MatchExactly));
    writeControls();
}

void WherePageWidget::selectStation(const QString& name)
{
    readControls(false);
    SelectedStationName = Std(name);
    showStation(SelectedStationName);
    stationList_->setCurrentIndex(stationList_->findText(name, Qt::MatchExactly));
    writeControls();
}

void WherePageWidget::makeCurrent()
{
    readControls(false);
    CurrentStationName = SelectedStationName;
    WhenPageStale = 1;
    writeControls();
}

void WherePageWidget::makeDefault()
{
    readControls(false);
    DefaultStationName = SelectedStationName;
    WhenPageStale = 1;
    writeControls();
}

void WherePageWidget::resetZone()
{
    readControls(false);
    ResetZoneFields(fields_);
    writeControls();
}

void WherePageWidget::takeSystemZone()
{
    readControls(false);
    ApplySystemZoneRules(ZoneSource().systemZone(), fields_);
    writeControls();
}

void WherePageWidget::chooseCity()
{
    readControls(false);
    LocationDialog dialog(QStringLiteral("Select a location"), cities_, this);
    dialog.setObjectName(QStringLiteral("LocationDlg"));
    if (dialog.exec() == QDialog::Accepted && dialog.hasPlace())
        ApplyCityPick(dialog.pick(), fields_);
    writeControls();
}

void WherePageWidget::chooseObservatory()
{
    readControls(false);
    LocationDialog dialog(QStringLiteral("Select an observatory"), observatories_, this);
    dialog.setObjectName(QStringLiteral("newObserv"));
    if (dialog.exec() == QDialog::Accepted && dialog.hasPlace())
        ApplyObservatoryPick(dialog.pick(), fields_);
    writeControls();
}

void WherePageWidget::chooseZoneHint()
{
    readControls(false);
    TimeZonesDialog dialog(TimeZoneTable(ZoneSource().year()), this);
    if (dialog.exec() == QDialog::Accepted) {
        if (const auto row = dialog.chosenRow())
            ApplyZoneHint(*row, fields_);
    }
    writeControls();
}

std::string WherePageWidget::refusalOf(const EnterEdit* edit) const
{
    const std::string text = Std(edit->text());
    if (edit == altitude_)
        return AltitudeRefusal(text);
    if (edit == latitude_)
        return LatitudeRefusal(text);
    if (edit == longitude_)
        return LongitudeRefusal(text);
    if (edit == offset_)
        return OffsetRefusal(text);
    if (edit == bias_)
        return BiasRefusal(text);
    if (edit == startHour_ || edit == endHour_)
        return SwitchHourRefusal(text);
    return {};
}

void WherePageWidget::onEnter(EnterEdit* edit)
{
    // What Update would refuse is not tidied into some other value: the
    // text stays as typed, the focus in the field.
    if (const std::string refusal = refusalOf(edit); !refusal.empty()) {
        Prompt().inform(Text(refusal));
        edit->setFocus();
        return;
    }
    readControls(false);
    const std::string text = Std(edit->text());
    if (edit == latitude_)
        fields_.latitudeText = NormalisedLatitude(text);
    else if (edit == longitude_)
        fields_.longitudeText = NormalisedLongitude(text);
    else if (edit == offset_)
        fields_.offsetText = NormalisedHourMinute(text);
    else if (edit == bias_)
        fields_.biasText = NormalisedHourMinute(text);
    else if (edit == startHour_)
        fields_.startHourText = NormalisedHourMinute(text);
    else if (edit == endHour_)
        fields_.endHourText = NormalisedHourMinute(text);
    writeControls();
    focusNextChild();
}
