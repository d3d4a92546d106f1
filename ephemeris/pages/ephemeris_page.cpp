#include "ephemeris/pages/ephemeris_page.h"

#include "ephemeris/positions/body_validity.h"
#include "ephemeris/positions/ephemeris_run.h"
#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/positions/frame_description.h"
#include "ephemeris/positions/general_ephemeris.h"
#include "ephemeris/positions/table_spans.h"
#include "ephemeris/phenomena/new_year.h"
#include "ephemeris/phenomena/satellite_events.h"
#include "ephemeris/phenomena/seasons.h"
#include "ephemeris/pages/body_chooser.h"
#include "ephemeris/pages/frame_dialogs.h"
#include "ephemeris/pages/jpl_import_dialog.h"
#include "ephemeris/pages/minor_planet_items.h"
#include "ephemeris/pages/refraction_dialog.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/run_progress.h"
#include "shell/frame/wait_cursor.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/number_field.h"
#include "shell/pages/page_buttons.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/when_dates.h"
#include "shell/pages/when_page.h"
#include "shell/stations/stations.h"
#include "shell/worksheet/worksheet_source.h"
#include "shell/worksheet/worksheet_writer.h"
#include "shell/worksheet/worksheet_writing.h"

#include "core/bodies/body_name.h"
#include "core/bodies/minor_planet_names.h"
#include "core/time/calendar.h"
#include "core/time/date_range.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"

#include "platform/user_prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

EnterEdit* NumberEdit(const QString& name, QWidget* parent)
{
    auto* edit = new EnterEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(70);
    return edit;
}

QLineEdit* ReadOnlyText(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

// The items of the satellite combo: name and period in days.
const char* const SatelliteItems[] = {"Io        1.769", "Europa    3.551", "Ganymede  7.155",
                                      "Callisto 16.689", "Mimas     0.942", "Enceladus 1.370",
                                      "Tethys    1.888", "Dione     2.734", "Rhea      4.518",
                                      "Titan    15.945", "Hyperion 21.277", "Iapetus  79.330"};

const std::pair<const char*, BodyId> FixedPlanetItems[] = {
    {"Mercury", MercuryId}, {"Venus", VenusId},   {"Mars", MarsId},       {"Jupiter", JupiterId},
    {"Saturn", SaturnId},   {"Uranus", UranusId}, {"Neptune", NeptuneId}, {"Pluto", PlutoId},
    {"1 Ceres", CeresId},   {"2 Pallas", PallasId}, {"3 Juno", JunoId},   {"4 Vesta", VestaId},
};

QString NotAvailableMessage(const QString& table)
{
    return QStringLiteral("The table \"%1\" is not available yet.").arg(table);
}

bool ReadWhole(const QLineEdit* edit, int& value)
{
    return ReadWholeNumberField(edit->text(), value);
}

StationLines CurrentStationLines()
{
    const StationRecord& station = CurrentStation();
    return {CurrentStationName, station.altitude, station.latitudeText, station.longitudeText};
}

} // namespace

EphemerisPage::EphemerisPage(QWidget* parent) : SettingsPage(QStringLiteral("3-Ephemeris"), parent)
{
    setObjectName(QStringLiteral("CPlanets"));
    buildControls();
}

void EphemerisPage::buildControls()
{
    auto* layout = new QGridLayout(this);

    auto* ephemeris = new QGroupBox(QStringLiteral("Ephemeris"), this);
    auto* ephemerisLayout = new QGridLayout(ephemeris);
    QPushButton* runButton = CommandButton(QStringLiteral("&Run"), ephemeris);
    QPushButton* bodies = CommandButton(QStringLiteral("Bodies"), ephemeris);
    QPushButton* coordinate = CommandButton(QStringLiteral("Coordinate"), ephemeris);
    QPushButton* theory = CommandButton(QStringLiteral("Theory ..."), ephemeris);
    QPushButton* refraction = CommandButton(QStringLiteral("Refraction"), ephemeris);
    QPushButton* help = HelpTopicButton(QStringLiteral("Ephemeris.htm"), ephemeris);
    bodiesTextEdit_ = ReadOnlyText(QStringLiteral("bodiesText"), ephemeris);
    frameTextEdit_ = ReadOnlyText(QStringLiteral("frameText"), ephemeris);
    ephemerisLayout->addWidget(bodies, 0, 0);
    ephemerisLayout->addWidget(bodiesTextEdit_, 0, 1, 1, 3);
    ephemerisLayout->addWidget(coordinate, 1, 0);
    ephemerisLayout->addWidget(frameTextEdit_, 1, 1, 1, 3);
    ephemerisLayout->addWidget(runButton, 2, 0);
    ephemerisLayout->addWidget(theory, 2, 1);
    ephemerisLayout->addWidget(refraction, 2, 2);
    ephemerisLayout->addWidget(help, 2, 3, Qt::AlignRight);

    auto* steps = new QGroupBox(QStringLiteral("Steps"), this);
    auto* stepsLayout = new QHBoxLayout(steps);
    stepsEdit_ = NumberEdit(QStringLiteral("steps"), steps);
    singleDate_ = new QCheckBox(QStringLiteral("&One "), steps);
    singleDate_->setObjectName(QStringLiteral("One"));
    stepsLayout->addWidget(stepsEdit_);
    stepsLayout->addWidget(singleDate_);

    auto* phenomena = new QGroupBox(QStringLiteral("Phenomena"), this);
    auto* phenomenaLayout = new QGridLayout(phenomena);
    planetCombo_ = new QComboBox(phenomena);
    planetCombo_->setObjectName(QStringLiteral("planets"));
    fromYearEdit_ = NumberEdit(QStringLiteral("fromYear"), phenomena);
    QPushButton* geocentric = CommandButton(QStringLiteral("Geocentric"), phenomena);
    QPushButton* heliocentric = CommandButton(QStringLiteral("Heliocentric"), phenomena);
    phenomenaLayout->addWidget(planetCombo_, 0, 0, 1, 2);
    phenomenaLayout->addWidget(new QLabel(QStringLiteral("from Year"), phenomena), 1, 0);
    phenomenaLayout->addWidget(fromYearEdit_, 1, 1);
    phenomenaLayout->addWidget(geocentric, 2, 0);
    phenomenaLayout->addWidget(heliocentric, 2, 1);

    auto* planets = new QGroupBox(QStringLiteral("Planets"), this);
    auto* planetsLayout = new QVBoxLayout(planets);
    QPushButton* illumination = CommandButton(QStringLiteral("&Illumination"), planets);
    QPushButton* rotations = CommandButton(QStringLiteral("&Rotations"), planets);
    QPushButton* rings = CommandButton(QStringLiteral("Saturn Rings"), planets);
    QPushButton* selections = CommandButton(QStringLiteral("Selections"), planets);
    for (QPushButton* button : {illumination, rotations, rings, selections})
        planetsLayout->addWidget(button);

    auto* sun = new QGroupBox(QStringLiteral("Sun"), this);
    auto* sunLayout = new QVBoxLayout(sun);
    QPushButton* physical = CommandButton(QStringLiteral("Physical"), sun);
    QPushButton* seasons = CommandButton(QStringLiteral("Seasons"), sun);
    QPushButton* twilight = CommandButton(QStringLiteral("Dawn, Dusk"), sun);
    for (QPushButton* button : {physical, seasons, twilight})
        sunLayout->addWidget(button);

    auto* moon = new QGroupBox(QStringLiteral("Moon"), this);
    auto* moonLayout = new QGridLayout(moon);
    const std::pair<const char*, PlanetButton> moonButtons[] = {
        {"Geo I", PlanetButton::MoonGeocentric},          {"Geo II", PlanetButton::MoonData},
        {"Topocent.", PlanetButton::MoonTopocentric},     {"Orb Events", PlanetButton::MoonOrbitalEvents},
        {"Phases and Eclipses", PlanetButton::MoonPhases}, {"max Decl.", PlanetButton::MoonDeclination},
    };
    int index = 0;
    for (const auto& [text, kind] : moonButtons) {
        QPushButton* button = CommandButton(QString::fromLatin1(text), moon);
        moonLayout->addWidget(button, index / 2, index % 2);
        connect(button, &QPushButton::clicked, this, [this, kind = kind] { runPlanetButton(kind); });
        ++index;
    }
    moonFromYearEdit_ = NumberEdit(QStringLiteral("moonFromYear"), moon);
    moonYearsEdit_ = NumberEdit(QStringLiteral("moonYears"), moon);
    auto* moonYears = new QHBoxLayout;
    moonYears->addWidget(moonFromYearEdit_);
    moonYears->addWidget(moonYearsEdit_);
    moonYears->addWidget(new QLabel(QStringLiteral("Years(s)"), moon));
    moonLayout->addLayout(moonYears, 3, 0, 1, 2);

    auto* satellites = new QGroupBox(QStringLiteral("Satellites"), this);
    auto* satellitesLayout = new QHBoxLayout(satellites);
    satelliteCombo_ = new QComboBox(satellites);
    satelliteCombo_->setObjectName(QStringLiteral("satellites"));
    for (const char* item : SatelliteItems)
        satelliteCombo_->addItem(QString::fromLatin1(item));
    QPushButton* events = CommandButton(QStringLiteral("Events"), satellites);
    satellitesLayout->addWidget(satelliteCombo_);
    satellitesLayout->addWidget(events);

    layout->addWidget(ephemeris, 0, 0, 1, 2);
    layout->addWidget(steps, 0, 2);
    layout->addWidget(phenomena, 1, 0);
    layout->addWidget(planets, 1, 1);
    layout->addWidget(sun, 1, 2);
    layout->addWidget(moon, 2, 0, 1, 2);
    layout->addWidget(satellites, 2, 2);

    connect(runButton, &QPushButton::clicked, this, &EphemerisPage::run);
    connect(bodies, &QPushButton::clicked, this, &EphemerisPage::chooseBodies);
    connect(coordinate, &QPushButton::clicked, this, &EphemerisPage::chooseCoordinates);
    connect(theory, &QPushButton::clicked, this, &EphemerisPage::chooseTheory);
    connect(refraction, &QPushButton::clicked, this, &EphemerisPage::showRefraction);
    connect(geocentric, &QPushButton::clicked, this, [this] { runPhenomena(PhenomenaCentre::Geocentric); });
    connect(heliocentric, &QPushButton::clicked, this, [this] { runPhenomena(PhenomenaCentre::Heliocentric); });
    connect(illumination, &QPushButton::clicked, this, [this] { runPlanetButton(PlanetButton::Illumination); });
    connect(rotations, &QPushButton::clicked, this, [this] { runPlanetButton(PlanetButton::Rotations); });
    connect(rings, &QPushButton::clicked, this, [this] { runPlanetButton(PlanetButton::SaturnRings); });
    connect(physical, &QPushButton::clicked, this, [this] { runPlanetButton(PlanetButton::SunPhysical); });
    connect(seasons, &QPushButton::clicked, this, [this] { runPlanetButton(PlanetButton::Seasons); });
    connect(twilight, &QPushButton::clicked, this, [this] { runPlanetButton(PlanetButton::DawnDusk); });
    connect(selections, &QPushButton::clicked, this, &EphemerisPage::choosePlanetList);
    connect(events, &QPushButton::clicked, this, &EphemerisPage::runSatelliteEvents);
    writeControls();
}

void EphemerisPage::initialize()
{
    AddDefaultPlanetSelection();
}

QString EphemerisPage::frameText() const
{
    return frameText_;
}

QString EphemerisPage::bodiesText() const
{
    return bodiesText_;
}

QLineEdit* EphemerisPage::stepsEdit() const
{
    return stepsEdit_;
}

QLineEdit* EphemerisPage::fromYearEdit() const
{
    return fromYearEdit_;
}

QLineEdit* EphemerisPage::moonFromYearEdit() const
{
    return moonFromYearEdit_;
}

QLineEdit* EphemerisPage::moonYearsEdit() const
{
    return moonYearsEdit_;
}

void EphemerisPage::fillPlanetCombo()
{
    planetCombo_->clear();
    for (const auto& [text, id] : FixedPlanetItems)
        planetCombo_->addItem(QString::fromLatin1(text), id);
    AddLoadedMinorPlanetItems(*planetCombo_);
    planetCombo_->setCurrentIndex(0);
}

void EphemerisPage::setActive()
{
    steps_ = StepCount.current;
    if (!DateList.empty()) {
        const DecomposedDateFields fields = CalendarFieldsOf(DateList.front());
        fromYear_ = fields.sign * fields.year;
        moonFromYear_ = fromYear_;
    }
    fillPlanetCombo();
    // The chosen bodies as they now are: a load of another minor-planet
    // set may have moved or removed some.
    bodiesText_ = Text(BodiesText(SelectedBodies));
    writeControls();
}

bool EphemerisPage::killActive()
{
    return takeSteps();
}

bool EphemerisPage::readControls()
{
    int steps = 0, fromYear = 0, moonFromYear = 0, moonYears = 0;
    if (!ReadWhole(stepsEdit_, steps) || !ReadWhole(fromYearEdit_, fromYear)
        || !ReadWhole(moonFromYearEdit_, moonFromYear) || !ReadWhole(moonYearsEdit_, moonYears)) {
        Prompt().inform(QStringLiteral("Please enter a whole number."));
        return false;
    }
    steps_ = steps;
    fromYear_ = fromYear;
    moonFromYear_ = moonFromYear;
    moonYears_ = moonYears;
    planetIndex_ = std::max(0, planetCombo_->currentIndex());
    satelliteIndex_ = std::max(0, satelliteCombo_->currentIndex());
    return true;
}

void EphemerisPage::writeControls()
{
    stepsEdit_->setText(QString::number(steps_));
    fromYearEdit_->setText(QString::number(fromYear_));
    moonFromYearEdit_->setText(QString::number(moonFromYear_));
    moonYearsEdit_->setText(QString::number(moonYears_));
    frameTextEdit_->setText(frameText_);
    bodiesTextEdit_->setText(bodiesText_);
    if (planetCombo_->count() > 0)
        planetCombo_->setCurrentIndex(std::min(planetIndex_, planetCombo_->count() - 1));
    satelliteCombo_->setCurrentIndex(std::min(satelliteIndex_, satelliteCombo_->count() - 1));
}

bool EphemerisPage::applyStepsRule()
{
    const int kept = StepCount.current;
    StepCount.current = steps_;
    if (kept >= steps_)
        return true;
    if (WhenPage) {
        if (BuildDateList(*WhenPage))
            return true;
    } else {
        DateListOutcome built = BuildDates(StartInstant, DateSteps{}, StepCount.current, DateStrings);
        if (built) {
            DateList = std::move(built.dates);
            return true;
        }
        Prompt().inform(Text(built.refusal));
    }
    StepCount.current = kept;
    return false;
}

bool EphemerisPage::takeSteps()
{
    if (!readControls())
        return false;
    if (steps_ < 1) {
        Prompt().inform(QStringLiteral("The number of steps must be at least 1."));
        return false;
    }
    return applyStepsRule();
}

bool EphemerisPage::beginCommand()
{
    return takeSteps() && !DateList.empty();
}

int EphemerisPage::tableDateCount() const
{
    return TableDateCount(singleDate_->isChecked(), StepCount.current, DateList.size());
}

std::vector<Instant> EphemerisPage::tableDates() const
{
    return {DateList.begin(), DateList.begin() + tableDateCount()};
}

EphemerisTableRequest EphemerisPage::tableRequest(const std::string& suffix) const
{
    EphemerisTableRequest request;
    request.code = frameCode_;
    request.centre = CentreBody;
    request.bodies = RunBodies;
    request.dates = tableDates();
    request.frameText = frameText_.toStdString();
    request.titleLine = titleLine_;
    request.subtitleLine = subtitleLine_;
    request.suffix = suffix;
    request.satelliteIndex = satelliteIndex_;
    request.station = CurrentStationLines();
    return request;
}

void EphemerisPage::computeWorksheet(int dateCount, const QString& name,
                                     const std::function<TableOutcome(WorksheetWriter&)>& fill)
{
    WorksheetWriter& writer = NewWorksheetWriter();
    TableOutcome outcome = TableOutcome::Failed;
    {
        ComputationScope scope(writer);
        writer.dateCount = dateCount;
        outcome = fill(writer);
        if (outcome == TableOutcome::Written || outcome == TableOutcome::WrittenWithoutFooter) {
            scope.End(outcome == TableOutcome::Written);
            return;
        }
    }
    writer.CloseSheet();
    if (outcome == TableOutcome::NotAvailable)
        Prompt().inform(NotAvailableMessage(name));
}

void EphemerisPage::run()
{
    if (!beginCommand())
        return;
    RunRequest request;
    request.selected = SelectedBodies;
    request.centre = CentreBody;
    request.code = frameCode_;
    request.firstJdTT = InstantToTTJD(DateList.front());
    request.lastJdTT = InstantToTTJD(DateList.back());
    const RunSelection selection =
        SelectRunBodies(request, RunDatesAreUnsafe(request.firstJdTT, request.lastJdTT),
                        [] { return Prompt().askYesNo(QString::fromLatin1(SkipUnsafeQuestion)); });
    RunBodies = selection.bodies;
    RunBodyCount = static_cast<int>(RunBodies.size());
    if (selection.stop) {
        Prompt().inform(Text(*selection.stop));
        return;
    }
    if (selection.removed)
        Prompt().inform(QString::fromLatin1(BodiesRemovedMessage));
    const std::string suffix = MinorPlanetChosen ? " [" + LoadedMinorPlanetSetName() + "]" : std::string();
    StepCount.current = steps_;

    const EphemerisTableRequest table = tableRequest(suffix);
    const FrameTable kind = TableOfFrame(frameCode_);
    const int dateCount = static_cast<int>(table.dates.size());
    if (kind == FrameTable::General) {
        const StationLines station = CurrentStationLines();
        computeWorksheet(dateCount, QStringLiteral("Ephemeris"), [&](WorksheetWriter& writer) {
            if (RefuseOutsideTheorySpan(GeneralEphemerisSpan(table)))
                return TableOutcome::Failed;
            RunTitle = WriteGeneralEphemeris(table, station, writer);
            return TableOutcome::Written;
        });
        return;
    }
    computeWorksheet(dateCount, Text(TableName(kind)), [&](WorksheetWriter& writer) {
        writer.bodyIds = RunBodies;
        return WriteRunTable(kind, table, writer);
    });
}

void EphemerisPage::chooseBodies()
{
    if (!readControls())
        return;
    const std::optional<BodyChoice> choice =
        Bodies().chooseBodies(this, QStringLiteral("Target Selection"), true, SelectedBodies);
    if (!choice)
        return;
    MinorPlanetChosen = choice->minorPlanetChosen ? 1 : 0;
    SelectedBodies = choice->bodies;
    bodiesText_ = Text(BodiesText(SelectedBodies));
    writeControls();
}

void EphemerisPage::setFrame(const FrameCode& code, BodyId centre)
{
    frameCode_ = code;
    CentreBody = centre;
    std::string frameText = frameText_.toStdString();
    FrameDescription(CentreBody, frameCode_, frameText, titleLine_, subtitleLine_);
    frameText_ = Text(frameText);
}

void EphemerisPage::chooseCoordinates()
{
    if (!readControls())
        return;
    WindowFrameDialogs dialogs(this);
    CoordinatesDlg dialog(CentreBody, frameCode_, dialogs, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FrameCode code = frameCode_;
    BodyId centre = CentreBody;
    ApplyCoordinatesChoice(dialog.choice(), code, centre);
    setFrame(code, centre);
    writeControls();
}

void EphemerisPage::chooseTheory()
{
    JplImportDlg dialog(this);
    dialog.exec();
}

void EphemerisPage::showRefraction()
{
    RefractionDlg dialog(this);
    dialog.exec();
}

void EphemerisPage::choosePlanetList()
{
    if (const std::optional<std::vector<BodyId>> planets = Bodies().choosePlanets(this, PlanetSelection))
        PlanetSelection = *planets;
}

void EphemerisPage::runPhenomena(PhenomenaCentre centre)
{
    if (!beginCommand())
        return;
    PhenomenaRequest request;
    request.centre = centre;
    request.years = singleDate_->isChecked() ? 1 : StepCount.current;
    request.fromYear = fromYear_;
    request.body = planetCombo_->currentData().isValid() ? planetCombo_->currentData().toInt() : MercuryId;
    if (!YearsAreDatable(request.fromYear, request.years)) {
        Prompt().inform(Text(YearRangeRefusal("Phenomena from Year")));
        return;
    }
    PhenomenaBody = request.body;

    const double first = NewYearJdTT(request.fromYear);
    const double last = NewYearJdTT(request.fromYear + request.years);
    if (IsLoadedMinorPlanet(request.body) && RunDatesAreUnsafe(first, last)
        && !Prompt().askYesNo(QString::fromLatin1(ContinueUnsafeQuestion)))
        return;
    if (request.body >= CeresId && request.body <= VestaId && IsOutsideWindow(request.body, first, last)) {
        Prompt().inform(QString::fromLatin1(MinorBodyWindowMessage));
        return;
    }
    if (centre == PhenomenaCentre::Geocentric) {
        PhenomenaTitle = "Geocentric Phenomena of " + BodyName(request.body);
    } else if (request.body == PlutoId) {
        PhenomenaTitle = "Apsides of Pluto (1700 to 2100)";
        request.years = 1;
    } else if (request.body != NeptuneId) {
        PhenomenaTitle = "Heliocentric Phenomena of " + BodyName(request.body);
    }
    const QString name = centre == PhenomenaCentre::Geocentric ? QStringLiteral("Geocentric Phenomena")
                                                               : QStringLiteral("Heliocentric Phenomena");
    computeWorksheet(request.years, name,
                     [&](WorksheetWriter& writer) { return WritePhenomenaTable(request, writer); });
}

void EphemerisPage::runPlanetButton(PlanetButton button)
{
    if (!beginCommand())
        return;
    if (button == PlanetButton::MoonPhases && moonYears_ < 1) {
        Prompt().inform(QStringLiteral("The number of years must be at least 1."));
        return;
    }
    if (button == PlanetButton::MoonPhases && !YearsAreDatable(moonFromYear_, moonYears_)) {
        Prompt().inform(Text(YearRangeRefusal("Moon Years")));
        return;
    }
    const bool planetTable = button == PlanetButton::Illumination || button == PlanetButton::Rotations;
    if (planetTable) {
        if (IsOutsideWindow(PlutoId, InstantToTTJD(DateList.front()), InstantToTTJD(DateList.back()))) {
            PlanetSelection.erase(std::remove(PlanetSelection.begin(), PlanetSelection.end(), PlutoId),
                                  PlanetSelection.end());
            Prompt().inform(QString::fromLatin1(PlutoWindowMessage));
        }
        if (PlanetSelection.empty()) {
            Prompt().inform(QString::fromLatin1(NoBodyMessage));
            return;
        }
    }
    PlanetButtonRequest request;
    request.dates = tableDates();
    if (button == PlanetButton::Seasons && !request.dates.empty()
        && !YearsAreDatable(CalendarYearTT(request.dates.front()),
                            static_cast<std::int64_t>(request.dates.size()))) {
        Prompt().inform(Text(YearRangeRefusal("Seasons")));
        return;
    }
    request.planets = PlanetSelection;
    request.moonFromYear = moonFromYear_;
    request.moonYears = moonYears_;
    request.station = CurrentStationLines();
    computeWorksheet(static_cast<int>(request.dates.size()), Text(TableName(button)),
                     [&](WorksheetWriter& writer) { return WritePlanetButtonTable(button, request, writer); });
}

void EphemerisPage::runSatelliteEvents()
{
    if (!beginCommand())
        return;
    WaitCursor wait;
    Stopwatch clock;
    StopwatchStart(clock);
    SatelliteEventsRequest request;
    request.dateCount = singleDate_->isChecked() ? 1 : StepCount.current;
    request.satellite = satelliteIndex_;
    request.firstJdTT = InstantToTTJD(DateList.front());
    request.lastJdTT =
        request.firstJdTT + request.dateCount * SatelliteWindowDays[static_cast<std::size_t>(request.satellite)];
    request.askContinue = [] { return Prompt().askYesNo(QString::fromLatin1(NoSatelliteEventQuestion)); };
    // The search runs before its worksheet opens: its progress, in minutes.
    RunProgress progress(window(), QStringLiteral("Computing the worksheet ..."),
                         RunProgress::Cancel::Offered);
    request.goesOn = [&progress](double done, double days) {
        progress.Step(static_cast<std::int64_t>(done * 1440.0), static_cast<std::int64_t>(days * 1440.0));
        return !progress.Cancelled();
    };
    WorksheetWriter* sheet = nullptr;
    std::string title;
    const TableOutcome outcome = WriteSatelliteEventsTable(
        request,
        [&]() -> WorksheetWriter& {
            sheet = &NewWorksheetWriter();
            sheet->BeginComputation();
            sheet->dateCount = request.dateCount;
            return *sheet;
        },
        title);
    wait.End();
    if (sheet && (outcome == TableOutcome::Written || outcome == TableOutcome::WrittenWithoutFooter)) {
        sheet->SetDocumentTitle(title);
        // The footer counts from the start of the search.
        if (TimingsEnabled && outcome == TableOutcome::Written)
            SetTimingFooter(*sheet, clock);
        sheet->EndComputation(false);
        return;
    }
    if (sheet) {
        sheet->AbandonComputation();
        sheet->CloseSheet();
    }
    if (outcome == TableOutcome::NotAvailable)
        Prompt().inform(NotAvailableMessage(QStringLiteral("Events")));
}

void InstallEphemerisPage(SelectionSheetWidget& sheet)
{
    LoadRefractionDefaults();
    sheet.setPage(PageIndexEphemeris, new EphemerisPage);
}
