#include "minorplanets/pages/minor_planets_page.h"

#include "minorplanets/integration/integrate_states.h"
#include "minorplanets/integration/integration_reset.h"
#include "minorplanets/integration/integration_span.h"
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/sheets/minor_planet_page_texts.h"
#include "minorplanets/sheets/minor_planet_phenomena_sheets.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/sheets/minor_planet_sheets.h"
#include "minorplanets/integration/orbit_perturbers.h"
#include "minorplanets/pages/convert_dialogs.h"
#include "minorplanets/pages/integration_progress.h"
#include "minorplanets/pages/progress_window.h"

#include "core/engine/analytic_theory.h"
#include "core/time/calendar.h"
#include "core/time/date_range.h"
#include "ephemeris/positions/ephemeris_run.h"
#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/positions/theory_coverage.h"
#include "ephemeris/moon/moon_report_text.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/long_run_guard.h"
#include "shell/frame/wait_cursor.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/number_field.h"
#include "shell/pages/page_buttons.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/when_dates.h"
#include "shell/worksheet/worksheet_source.h"
#include "shell/worksheet/worksheet_writer.h"

#include "platform/file_dialogs.h"
#include "platform/user_prompt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QLineEdit* ReadOnlyText(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

QRadioButton* Radio(const QString& text, QButtonGroup* group, int id, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString(text).remove(QLatin1Char('&')));
    group->addButton(radio, id);
    return radio;
}

QPushButton* TopicButton(const QString& topic, const QString& name, QWidget* parent)
{
    QPushButton* button = HelpTopicButton(topic, parent);
    button->setObjectName(name);
    return button;
}

const char* const StepSizes[] = {"0.125", "0.250", "0.500", "1.000", "2.000", "5.000"};

bool ReadWhole(const QLineEdit* edit, int& value)
{
    return ReadWholeNumberField(edit->text(), value);
}

std::vector<MinorPlanetEntry> EntriesOf(const MinorPlanetSet& set)
{
    std::vector<MinorPlanetEntry> entries;
    entries.reserve(set.records.size());
    for (const MinorPlanetRecord& record : set.records)
        entries.push_back({record.number, record.name});
    return entries;
}

// The entries of the set at the places of the chosen loaded minor planets,
// as SelectionInLoadedSet reads them; the places between stay empty.
std::vector<MinorPlanetEntry> ChosenEntriesOf(const MinorPlanetSet& set, const std::vector<BodyId>& chosen)
{
    std::vector<MinorPlanetEntry> entries;
    for (BodyId id : chosen) {
        if (!IsLoadedMinorPlanet(id))
            continue;
        const auto index = static_cast<std::size_t>(LoadedMinorPlanetIndex(id));
        if (index >= set.records.size())
            continue;
        if (index >= entries.size())
            entries.resize(index + 1);
        entries[index] = {set.records[index].number, set.records[index].name};
    }
    return entries;
}

MinorPlanetSet& LoadedSet()
{
    if (LoadedMinorPlanetSet == nullptr)
        CreateLoadedMinorPlanetSet();
    return *LoadedMinorPlanetSet;
}

} // namespace

MinorPlanetsPage::MinorPlanetsPage(QWidget* parent) : SettingsPage(QStringLiteral("4-Minor Planets"), parent)
{
    setObjectName(QStringLiteral("CMore"));
    buildControls();
}

void MinorPlanetsPage::buildControls()
{
    auto* layout = new QGridLayout(this);

    auto* files = new QGroupBox(QStringLiteral("File Management"), this);
    auto* filesLayout = new QGridLayout(files);
    fileEdit_ = ReadOnlyText(QStringLiteral("currentFile"), files);
    countEdit_ = ReadOnlyText(QStringLiteral("bodyCount"), files);
    countEdit_->setMaximumWidth(70);
    QPushButton* convert = CommandButton(QStringLiteral("Convert data"), files);
    QPushButton* load = CommandButton(QStringLiteral("Load a Binary File"), files);
    QPushButton* makeDefault = CommandButton(QStringLiteral("Set As Default"), files);
    filesLayout->addWidget(new QLabel(QStringLiteral("The Current Binary"), files), 0, 0);
    filesLayout->addWidget(fileEdit_, 0, 1, 1, 3);
    filesLayout->addWidget(new QLabel(QStringLiteral("contains"), files), 1, 0);
    filesLayout->addWidget(countEdit_, 1, 1);
    filesLayout->addWidget(new QLabel(QStringLiteral("bodies"), files), 1, 2);
    filesLayout->addWidget(convert, 2, 0);
    filesLayout->addWidget(load, 2, 1);
    filesLayout->addWidget(makeDefault, 2, 2);
    filesLayout->addWidget(TopicButton(QStringLiteral("Minor_intro.htm"), QStringLiteral("helpIntro"), files), 2, 3,
                           Qt::AlignRight);

    auto* view = new QGroupBox(QStringLiteral("Data View / Edit at  ..."), this);
    auto* viewLayout = new QGridLayout(view);
    dateChoice_ = new QButtonGroup(view);
    originEdit_ = ReadOnlyText(QStringLiteral("origin"), view);
    fromEdit_ = ReadOnlyText(QStringLiteral("from"), view);
    toEdit_ = ReadOnlyText(QStringLiteral("to"), view);
    viewLayout->addWidget(Radio(QStringLiteral("Origin"), dateChoice_, 0, view), 0, 0);
    viewLayout->addWidget(originEdit_, 0, 1, 1, 2);
    viewLayout->addWidget(Radio(QStringLiteral("From"), dateChoice_, 1, view), 1, 0);
    viewLayout->addWidget(fromEdit_, 1, 1, 1, 2);
    viewLayout->addWidget(Radio(QStringLiteral("To"), dateChoice_, 2, view), 2, 0);
    viewLayout->addWidget(toEdit_, 2, 1, 1, 2);
    dateChoice_->button(0)->setChecked(true);
    QPushButton* reset = CommandButton(QStringLiteral("Reset"), view);
    QPushButton* visibility = CommandButton(QStringLiteral("Visibility on"), view);
    visibilityDate_ = new EnterEdit(view);
    visibilityDate_->setObjectName(QStringLiteral("visibilityDate"));
    visibilityDate_->setText(QStringLiteral("(Y/M/D or JD)"));
    QPushButton* parameters = CommandButton(QStringLiteral("Parameters"), view);
    QPushButton* approaches = CommandButton(QStringLiteral("Approaches"), view);
    QPushButton* oppositions = CommandButton(QStringLiteral("Oppositions for the Year"), view);
    year_ = new EnterEdit(view);
    year_->setObjectName(QStringLiteral("year"));
    year_->setMaximumWidth(70);
    QPushButton* posVel = CommandButton(QStringLiteral("Pos/Vel"), view);
    QPushButton* elements = CommandButton(QStringLiteral("Elements"), view);
    viewLayout->addWidget(reset, 0, 3);
    viewLayout->addWidget(visibility, 3, 0);
    viewLayout->addWidget(visibilityDate_, 3, 1, 1, 2);
    viewLayout->addWidget(parameters, 4, 0);
    viewLayout->addWidget(approaches, 4, 1);
    viewLayout->addWidget(posVel, 4, 2);
    viewLayout->addWidget(elements, 4, 3);
    viewLayout->addWidget(oppositions, 5, 0, 1, 2);
    viewLayout->addWidget(year_, 5, 2);
    viewLayout->addWidget(TopicButton(QStringLiteral("MinorTools.htm"), QStringLiteral("helpTools"), view), 5, 3,
                          Qt::AlignRight);

    integrationGroup_ = new QGroupBox(QStringLiteral("Integration"), this);
    integrationGroup_->setObjectName(QStringLiteral("integration"));
    auto* integrationLayout = new QGridLayout(integrationGroup_);
    stepsEdit_ = new QLineEdit(integrationGroup_);
    stepsEdit_->setObjectName(QStringLiteral("steps"));
    stepsEdit_->setMaximumWidth(70);
    stepsEdit_->setText(QStringLiteral("1"));
    auto* directionBox = new QGroupBox(QStringLiteral("Direction"), integrationGroup_);
    auto* directionLayout = new QHBoxLayout(directionBox);
    direction_ = new QButtonGroup(directionBox);
    directionLayout->addWidget(Radio(QStringLiteral("Backward"), direction_, IntegrateBackward, directionBox));
    directionLayout->addWidget(Radio(QStringLiteral("Forward"), direction_, IntegrateForward, directionBox));
    direction_->button(IntegrateBackward)->setChecked(true);
    stepSize_ = new QComboBox(integrationGroup_);
    stepSize_->setObjectName(QStringLiteral("stepSize"));
    for (const char* size : StepSizes)
        stepSize_->addItem(QString::fromLatin1(size));
    stepSize_->setCurrentText(QStringLiteral("1.000"));
    QPushButton* integrate = CommandButton(QStringLiteral("Integrate"), integrationGroup_);
    auto* note = new QLabel(QStringLiteral("Integration results are stored as rectangular\n heliocentric coordinates "
                                           "at 20 days intervals.\nOne STEP is 100 days."),
                            integrationGroup_);
    integrationLayout->addWidget(stepsEdit_, 0, 0);
    integrationLayout->addWidget(new QLabel(QStringLiteral("STEPS"), integrationGroup_), 0, 1);
    integrationLayout->addWidget(directionBox, 0, 2, 2, 1);
    integrationLayout->addWidget(new QLabel(QStringLiteral("Step Size"), integrationGroup_), 1, 0);
    auto* size = new QHBoxLayout;
    size->addWidget(stepSize_);
    size->addWidget(new QLabel(QStringLiteral("Days"), integrationGroup_));
    integrationLayout->addLayout(size, 1, 1);
    integrationLayout->addWidget(note, 2, 0, 1, 3);
    integrationLayout->addWidget(integrate, 3, 0);
    integrationLayout->addWidget(
        TopicButton(QStringLiteral("_integrate.htm"), QStringLiteral("helpIntegrate"), integrationGroup_), 3, 2,
        Qt::AlignRight);

    layout->addWidget(files, 0, 0, 1, 2);
    layout->addWidget(view, 1, 0);
    layout->addWidget(integrationGroup_, 1, 1);

    connect(convert, &QPushButton::clicked, this, &MinorPlanetsPage::convertData);
    connect(load, &QPushButton::clicked, this, &MinorPlanetsPage::loadBinaryFile);
    connect(makeDefault, &QPushButton::clicked, this, &MinorPlanetsPage::setAsDefault);
    connect(reset, &QPushButton::clicked, this, &MinorPlanetsPage::resetIntegration);
    connect(integrate, &QPushButton::clicked, this, &MinorPlanetsPage::integrateMinorPlanets);
    connect(visibility, &QPushButton::clicked, this, &MinorPlanetsPage::reportVisibility);
    connect(parameters, &QPushButton::clicked, this, &MinorPlanetsPage::reportParameters);
    connect(approaches, &QPushButton::clicked, this, &MinorPlanetsPage::reportApproaches);
    connect(oppositions, &QPushButton::clicked, this, &MinorPlanetsPage::reportOppositions);
    connect(posVel, &QPushButton::clicked, this, &MinorPlanetsPage::reportPosVel);
    connect(elements, &QPushButton::clicked, this, &MinorPlanetsPage::reportElements);
    for (EnterEdit* field : {visibilityDate_, year_})
        connect(field, &EnterEdit::enterPressed, this, [this] { enterPressedIn(QApplication::focusWidget()); });
    countEdit_->setText(QStringLiteral("0"));
}

QLineEdit* MinorPlanetsPage::stepsEdit() const
{
    return stepsEdit_;
}

QLineEdit* MinorPlanetsPage::visibilityDateEdit() const
{
    return visibilityDate_;
}

QLineEdit* MinorPlanetsPage::yearEdit() const
{
    return year_;
}

void MinorPlanetsPage::initialize()
{
    countEdit_->setText(QString::number(MinorPlanetCount));
    if (!DefaultMinorPlanetFilePath.empty() && !MinorPlanetFilePath.empty()) {
        fillMinorPlanetDates();
        setTitle(MinorPlanetFilePath);
    }
}

void MinorPlanetsPage::setActive()
{
    if (!DateList.empty()) {
        const DecomposedDateFields fields = CalendarFieldsOf(DateList.front());
        year_->setText(QString::number(fields.sign * fields.year));
    }
    integrationGroup_->setTitle(UseAnalyticTheory ? QStringLiteral("Integration (using VSOP)")
                                                  : QStringLiteral("Integration (using JPL)"));
}

void MinorPlanetsPage::setTitle(const std::string& path)
{
    const bool integrated = LoadedMinorPlanetSet != nullptr && LoadedMinorPlanetSet->integrated != 0;
    fileEdit_->setText(Text(MinorPlanetSetTitle(path, integrated).fileText));
    fileEdit_->setToolTip(Text(path));
}

void MinorPlanetsPage::fillMinorPlanetDates()
{
    const MinorPlanetDateTexts dates = MinorPlanetDates(LoadedSet());
    originEdit_->setText(Text(dates.origin));
    fromEdit_->setText(Text(dates.from));
    toEdit_->setText(Text(dates.to));
    dateChoice_->button(0)->setChecked(true);
}

void MinorPlanetsPage::showLoadedSet()
{
    fillMinorPlanetDates();
    countEdit_->setText(QString::number(MinorPlanetCount));
    setTitle(MinorPlanetFilePath);
}

double MinorPlanetsPage::chosenDate() const
{
    return ChosenMinorPlanetDate(LoadedSet(), std::max(0, dateChoice_->checkedId()));
}

bool MinorPlanetsPage::readWhole(const QLineEdit* field, int& value) const
{
    if (ReadWhole(field, value))
        return true;
    Prompt().inform(QStringLiteral("Please enter a whole number."));
    return false;
}

void MinorPlanetsPage::convertData()
{
    std::optional<ConversionRequest> request = RunConvertDialogs(this);
    if (!request)
        return;
    // A target in the program's folder goes to the working folder; the
    // closing question names the file written.
    request->target = MinorPlanetWritePath(QFileInfo(Text(request->target)).absoluteFilePath().toStdString(),
                                           WorkingFolder, MinorPlanetProgramFolder);
    const ConversionRun run = ConvertWithProgress(this, *request);
    if (run.converted <= 0)
        return;
    const bool load = Prompt().askYesNo(Text(ConversionDoneMessage(run.summary, request->target, run.milliseconds)));
    // The current file was rewritten: the set follows it whatever the answer.
    if (load || request->target == MinorPlanetFilePath)
        loadFile(request->target);
}

void MinorPlanetsPage::loadBinaryFile()
{
    const std::optional<QString> chosen = Files().openFilteredFileName(
        this, QStringLiteral("Load a Binary File"), QString::fromLatin1(ConvertedDataFilter));
    if (chosen)
        loadFile(QFileInfo(*chosen).absoluteFilePath().toStdString());
}

void MinorPlanetsPage::loadFile(const std::string& path)
{
    WaitCursor wait;
    // The chosen bodies of "3-Ephemeris" name the same bodies in the new set:
    // only their own entries of the old set are kept for it, and a choice of
    // no loaded minor planet stays as it is without reading the new set.
    const bool setBodiesChosen =
        std::any_of(SelectedBodies.begin(), SelectedBodies.end(), IsLoadedMinorPlanet);
    const std::vector<MinorPlanetEntry> before = ChosenEntriesOf(LoadedSet(), SelectedBodies);
    if (LoadMinorPlanetFile(LoadedSet(), path))
        return;
    MinorPlanetFilePath = path;
    if (DefaultMinorPlanetFilePath.empty())
        DefaultMinorPlanetFilePath = MinorPlanetFilePath;
    showLoadedSet();
    bool removed = false;
    if (setBodiesChosen) {
        const SelectionAfterLoad kept = SelectionInLoadedSet(SelectedBodies, before, EntriesOf(LoadedSet()));
        SelectedBodies = kept.bodies;
        removed = kept.removed;
    }
    MinorPlanetChosen =
        std::any_of(SelectedBodies.begin(), SelectedBodies.end(), IsLoadedMinorPlanet) ? 1 : 0;
    wait.End();
    if (removed)
        Prompt().inform(QString::fromLatin1(BodiesRemovedMessage));
}

void MinorPlanetsPage::setAsDefault()
{
    DefaultMinorPlanetFilePath = MinorPlanetFilePath;
}

std::string MinorPlanetsPage::writePath() const
{
    return MinorPlanetWritePath(MinorPlanetFilePath, WorkingFolder, MinorPlanetProgramFolder);
}

void MinorPlanetsPage::keepSetIn(const std::string& copy, bool tell)
{
    if (copy == MinorPlanetFilePath)
        return;
    const std::string installed = MinorPlanetFilePath;
    MinorPlanetFilePath = copy;
    // A default that named the installed file names the copy from now on;
    // a relative default finds the copy in the working folder by itself.
    if (!DefaultMinorPlanetFilePath.empty()
        && LocateMinorPlanetFile(DefaultMinorPlanetFilePath, WorkingFolder, MinorPlanetProgramFolder)
            == installed)
        DefaultMinorPlanetFilePath = copy;
    if (!tell)
        return;
    Prompt().inform(
        QStringLiteral(
            "The set installed with the program is left as it was:\n%1\nThe set is now kept in\n%2")
            .arg(Text(installed), Text(copy)));
}

bool MinorPlanetsPage::saveLoadedSet(const QString& failureMessage, bool tell)
{
    const std::string target = writePath();
    std::string reason;
    if (!SaveMinorPlanetFile(target, LoadedSet(), &reason)) {
        keepSetIn(target, tell);
        return true;
    }
    // The integrated set lives only in memory now: a close waiting for the
    // run would lose it unsaid, so the window stays and says why.
    LongRunGuard::KeepWindowOpen();
    Prompt().inform(failureMessage + QStringLiteral("\n") + Text(target) + QStringLiteral("\n")
                    + Text(reason));
    return false;
}

void MinorPlanetsPage::resetIntegration()
{
    MinorPlanetSet& set = LoadedSet();
    if (set.integrated == 0)
        return;
    const double t = chosenDate();
    if (!Prompt().askYesNo(Text(PrintfText("Delete all data\nExcept\tat %.1f ?", t))))
        return;
    // The kept set replaces the loaded one only once its file is written.
    MinorPlanetSet kept = SetKeptAt(set, t);
    const std::string target = writePath();
    std::string reason;
    if (SaveMinorPlanetFile(target, kept, &reason)) {
        Prompt().inform(QStringLiteral("File not found !"));
        return;
    }
    set = std::move(kept);
    keepSetIn(target);
    showLoadedSet();
}

void MinorPlanetsPage::integrateMinorPlanets()
{
    int steps = 0;
    if (!readWhole(stepsEdit_, steps))
        return;
    const int direction = std::max(0, direction_->checkedId());
    const double stepDays = stepSize_->currentText().toDouble();
    MinorPlanetSet& set = LoadedSet();
    if (!set.records.empty() && steps > 0) {
        const JdSpan span = IntegrationSpan(set, direction, steps);
        if (refusedOutsideTheory(span.first, span.last))
            return;
    }
    std::unique_ptr<OrbitForceSource> forces;
    if (UseAnalyticTheory)
        forces = std::make_unique<AnalyticOrbitPerturbers>();
    else
        forces = std::make_unique<JplOrbitPerturbers>();
    // All cores: each worker takes its share of the bodies through a whole
    // block and the perturbers' pieces are fitted side by side, which gives
    // the figures of one thread in a fraction of its time
    // (bench/minor_planet_integrate_bench.cpp); the workers are joined
    // before IntegrateStates returns.
    const TimedIntegration run = RunIntegrationWithProgress(
        this, steps, [&](const IntegrationProgress& progress, const IntegrationCancelled& cancelled) {
            return IntegrateStates(set, direction, steps, stepDays, *forces, 0, progress, cancelled);
        });
    // The user closed the program meanwhile: no box holds the exit up, nor
    // opens only to be taken away by it. A run that ended before the close
    // could stop it is saved all the same; a save that fails keeps the
    // program open with its reason.
    const bool closing = LongRunGuard::CloseIsPending();
    if (closing && run.outcome.cancelled) {
        showLoadedSet();
        return;
    }
    if (!closing) {
        if (run.outcome.failed)
            Prompt().inform(Text(run.outcome.message));
        else
            Prompt().inform(Text(PrintfText("Integration completed in %.2f seconds", run.seconds)));
    }
    // A refused run changed nothing; a run that stopped keeps the blocks it did.
    if (!run.outcome.failed || run.outcome.blocksDone > 0)
        (void)saveLoadedSet(QStringLiteral("Minor Planets : the integrated set could not be saved!"),
                            !closing);
    showLoadedSet();
}

void MinorPlanetsPage::computeSheet(bool timingFooter, const std::function<void(WorksheetWriter&)>& fill)
{
    WorksheetWriter& writer = NewWorksheetWriter();
    ComputationScope scope(writer);
    fill(writer);
    scope.End(timingFooter);
}

bool MinorPlanetsPage::refusedOutsideTheory(double firstJdTT, double lastJdTT) const
{
    const std::optional<std::string> refusal = TheorySpanRefusal(firstJdTT, lastJdTT);
    if (refusal)
        Prompt().inform(Text(*refusal));
    return refusal.has_value();
}

bool MinorPlanetsPage::datesAreSafe(std::initializer_list<double> jds) const
{
    const MinorPlanetSet& set = LoadedSet();
    if (set.records.empty())
        return true;
    for (double jd : jds)
        if (!IsSafeMinorPlanetDate(set, jd))
            return Prompt().askYesNo(QString::fromLatin1(ContinueUnsafeQuestion));
    return true;
}

void MinorPlanetsPage::reportVisibility()
{
    const std::optional<double> jd = VisibilityDateJd(visibilityDate_->text().toStdString());
    if (!jd) {
        Prompt().inform(Text(DateRangeRefusal("Visibility date")));
        return;
    }
    if (refusedOutsideTheory(*jd, *jd))
        return;
    // No: the built-in bodies alone.
    const bool withSet = datesAreSafe({*jd});
    computeSheet(true,
                 [&](WorksheetWriter& writer) { WriteVisibilitySheet(LoadedSet(), *jd, withSet, writer); });
}

void MinorPlanetsPage::reportOppositions()
{
    int year = 0;
    if (!readWhole(year_, year))
        return;
    if (!YearsAreDatable(year, 1)) {
        Prompt().inform(QString::fromStdString(YearRangeRefusal("Oppositions for the Year")));
        return;
    }
    if (refusedOutsideTheory(NewYearJd(year), NewYearJd(year + 1))
        || !datesAreSafe({NewYearJd(year), NewYearJd(year + 1)}))
        return;
    computeSheet(true, [&](WorksheetWriter& writer) { WriteOppositionsSheet(LoadedSet(), year, writer); });
}

void MinorPlanetsPage::reportParameters()
{
    const double t = chosenDate();
    const std::string fileText = fileEdit_->text().toStdString();
    computeSheet(false, [&](WorksheetWriter& writer) { WriteParametersSheet(LoadedSet(), t, fileText, writer); });
}

void MinorPlanetsPage::reportApproaches()
{
    const double t = chosenDate();
    std::vector<ApproachCandidate> candidates;
    {
        WaitCursor wait;
        candidates = ApproachCandidates(LoadedSet(), t);
    }
    if (candidates.empty()) {
        Prompt().inform(QStringLiteral("No Earth crossing object\nin the current file"));
        return;
    }
    const std::string fileText = fileEdit_->text().toStdString();
    computeSheet(false, [&](WorksheetWriter& writer) {
        WriteApproachesSheet(LoadedSet(), candidates, t, fileText, writer);
    });
}

void MinorPlanetsPage::reportPosVel()
{
    const double t = chosenDate();
    computeSheet(false, [&](WorksheetWriter& writer) { WritePosVelSheet(LoadedSet(), t, MinorPlanetFilePath, writer); });
}

void MinorPlanetsPage::reportElements()
{
    const double t = chosenDate();
    computeSheet(false,
                 [&](WorksheetWriter& writer) { WriteElementsSheet(LoadedSet(), t, MinorPlanetFilePath, writer); });
}

void MinorPlanetsPage::enterPressedIn(QObject* field)
{
    if (field == year_)
        reportOppositions();
    else if (field == visibilityDate_)
        reportVisibility();
}

void InstallMinorPlanetsPage(SelectionSheetWidget& sheet)
{
    sheet.setPage(PageIndexMinorPlanets, new MinorPlanetsPage);
}
