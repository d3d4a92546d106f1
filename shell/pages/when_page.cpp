#include "shell/pages/when_page.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/bitmap_buttons.h"
#include "shell/pages/calendar_dialog.h"
#include "shell/pages/date_list_dialog.h"
#include "core/text/decimal_text.h"
#include "shell/pages/easter.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/precession_dialog_opener.h"
#include "shell/frame/help_topics.h"
#include "shell/pages/when_tables.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"

#include "core/time/calendar.h"
#include "core/time/clock.h"
#include "core/text/date_format.h"
#include "core/text/date_parse.h"
#include "core/text/typed_date_check.h"
#include "core/time/date_range.h"
#include "core/time/instant_arithmetic.h"
#include "core/time/julian_day.h"
#include "core/time/mean_delta_t.h"
#include "core/text/number_text.h"
#include "core/time/time_scales.h"
#include "core/text/time_text.h"

#include "platform/user_prompt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

WhenPageWidget* WhenPage = nullptr;

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string Std(const QString& s)
{
    return s.toStdString();
}

// The name of a scale's row, as its box shows it.
std::string RowName(TimeScale scale)
{
    return scale == TimeScaleTT ? "TT" : scale == TimeScaleUT ? "UT" : "ZT";
}

// "%17.8f" of the Julian day of t in its own scale.
QString JulianDayText(Instant t)
{
    const double jd = static_cast<double>(t.value - JD0Microseconds) / MicrosecondsPerDay;
    return Text(FixedText(jd, 8)).rightJustified(17, QLatin1Char(' '));
}

Instant InScale(Instant t, TimeScale scale)
{
    Instant out;
    ConvertTimeScale(out, t, scale);
    return out;
}

int RowIndex(TimeScale scale)
{
    return scale == TimeScaleTT ? 0 : scale == TimeScaleUT ? 1 : 2;
}

QPushButton* SmallButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setMinimumWidth(36);
    return button;
}

bool ReadInt(const QString& text, int& value)
{
    bool ok = false;
    const int read = text.trimmed().toInt(&ok);
    if (ok)
        value = read;
    return ok;
}

bool ReadDouble(const QString& text, double& value)
{
    size_t length = 0;
    const std::string s = Std(text.trimmed());
    const double read = LeadingNumber(s, length);
    if (length != s.size() || s.empty())
        return false;
    value = read;
    return true;
}

} // namespace

WhenPageWidget::WhenPageWidget(QWidget* parent) : SettingsPage(QStringLiteral("1-When"), parent)
{
    setObjectName(QStringLiteral("CWhen"));
    buildControls();
}

WhenPageWidget::~WhenPageWidget()
{
    if (WhenPage == this)
        WhenPage = nullptr;
}

const WhenPageWidget::Row& WhenPageWidget::rowOf(TimeScale scale) const
{
    return rows_[static_cast<size_t>(RowIndex(scale))];
}

EnterEdit* WhenPageWidget::dateEdit(TimeScale scale) const { return rowOf(scale).date; }
EnterEdit* WhenPageWidget::timeEdit(TimeScale scale) const { return rowOf(scale).time; }
EnterEdit* WhenPageWidget::jdEdit(TimeScale scale) const { return rowOf(scale).jd; }
QGroupBox* WhenPageWidget::rowBox(TimeScale scale) const { return rowOf(scale).box; }

void WhenPageWidget::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    const TimeScale scales[3] = {TimeScaleTT, TimeScaleUT, TimeScaleZT};
    const char* names[3] = {"TT", "UT", "ZT"};
    for (int i = 0; i < 3; ++i) {
        rows_[static_cast<size_t>(i)].scale = scales[i];
        layout->addWidget(buildRow(rows_[static_cast<size_t>(i)], QString::fromLatin1(names[i])));
    }
    auto* lower = new QHBoxLayout;
    lower->addWidget(buildDeltaTBox());
    lower->addWidget(buildStepsBox(), 1);
    layout->addLayout(lower);
    layout->addWidget(buildCommands());
}

QWidget* WhenPageWidget::buildRow(Row& row, const QString& name)
{
    row.box = new QGroupBox(name, this);
    auto* grid = new QGridLayout(row.box);
    row.date = new EnterEdit(row.box);
    row.time = new EnterEdit(row.box);
    row.jd = new EnterEdit(row.box);
    row.date->setObjectName(name + QStringLiteral("date"));
    row.time->setObjectName(name + QStringLiteral("time"));
    row.jd->setObjectName(name + QStringLiteral("jd"));
    grid->addWidget(row.date, 0, 0);
    grid->addWidget(row.time, 0, 1);
    grid->addWidget(row.jd, 0, 2);
    const TimeScale scale = row.scale;
    struct Command {
        const char* text;
        void (WhenPageWidget::*action)(TimeScale);
    };
    const Command commands[] = {
        {"date", &WhenPageWidget::rowFromDate},   {"jd", &WhenPageWidget::rowFromJd},
        {"0h", &WhenPageWidget::rowStartOfDay},   {"24", &WhenPageWidget::rowNextMidnight},
        {"Y", &WhenPageWidget::rowStartOfYear},   {"Y-1", &WhenPageWidget::rowPreviousYear},
        {"Y+1", &WhenPageWidget::rowNextYear},    {"...", &WhenPageWidget::rowCalendar},
    };
    auto* buttons = new QHBoxLayout;
    for (const Command& command : commands) {
        QPushButton* button = SmallButton(QString::fromLatin1(command.text), row.box);
        button->setObjectName(name + QString::fromLatin1(command.text));
        connect(button, &QPushButton::clicked, this,
                [this, scale, action = command.action] { (this->*action)(scale); });
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 1, 0, 1, 3);
    for (EnterEdit* edit : {row.date, row.time, row.jd})
        connect(edit, &EnterEdit::enterPressed, this, [this, edit] { onEnter(edit); });
    return row.box;
}

QWidget* WhenPageWidget::buildDeltaTBox()
{
    auto* box = new QGroupBox(QStringLiteral("dT = TT - UT"), this);
    auto* grid = new QGridLayout(box);
    dtGroup_ = new QButtonGroup(box);
    const char* labels[3] = {"Automatic", "Mean", "User defined :"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(labels[i]), box);
        dtGroup_->addButton(radio, i);
        grid->addWidget(radio, i, 0);
    }
    dtEdit_ = new EnterEdit(box);
    dtEdit_->setObjectName(QStringLiteral("dT"));
    dtEdit_->setMinimumWidth(90);
    grid->addWidget(dtEdit_, 2, 1);
    QPushButton* apply = SmallButton(QStringLiteral("Apply"), box);
    apply->setObjectName(QStringLiteral("Apply"));
    grid->addWidget(apply, 3, 1);
    connect(apply, &QPushButton::clicked, this, &WhenPageWidget::applyDeltaT);
    connect(dtEdit_, &EnterEdit::enterPressed, this, [this] { onEnter(dtEdit_); });
    return box;
}

QWidget* WhenPageWidget::buildStepsBox()
{
    auto* box = new QGroupBox(QStringLiteral("Steps"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Steps number"), box), 0, 0);
    stepsNumberEdit_ = new EnterEdit(box);
    stepsNumberEdit_->setObjectName(QStringLiteral("stepsNumber"));
    grid->addWidget(stepsNumberEdit_, 0, 1);
    connect(stepsNumberEdit_, &EnterEdit::enterPressed, this, [this] { onEnter(stepsNumberEdit_); });

    stepsGroup_ = new QButtonGroup(box);
    const char* labels[4] = {"Years", "Months", "Days/Hours/Min/Sec", "A list of dates"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(labels[i]), box);
        stepsGroup_->addButton(radio, i);
        grid->addWidget(radio, i + 1, 0);
    }
    connect(stepsGroup_, &QButtonGroup::idClicked, this, &WhenPageWidget::onStepsModeClicked);
    yearsEdit_ = new EnterEdit(box);
    monthsEdit_ = new EnterEdit(box);
    grid->addWidget(yearsEdit_, 1, 1);
    grid->addWidget(monthsEdit_, 2, 1);
    auto* duration = new QHBoxLayout;
    daysEdit_ = new EnterEdit(box);
    hoursEdit_ = new EnterEdit(box);
    minutesEdit_ = new EnterEdit(box);
    secondsEdit_ = new EnterEdit(box);
    const std::pair<EnterEdit*, const char*> parts[] = {
        {daysEdit_, "days"}, {hoursEdit_, "h"}, {minutesEdit_, "m"}, {secondsEdit_, "s"}};
    for (const auto& [edit, unit] : parts) {
        edit->setObjectName(QStringLiteral("step") + QString::fromLatin1(unit));
        edit->setMaximumWidth(60);
        duration->addWidget(edit);
        duration->addWidget(new QLabel(QString::fromLatin1(unit), box));
    }
    grid->addLayout(duration, 3, 1);
    QPushButton* list = SmallButton(QStringLiteral("..."), box);
    list->setObjectName(QStringLiteral("dateList"));
    connect(list, &QPushButton::clicked, this, &WhenPageWidget::chooseDateList);
    grid->addWidget(list, 4, 1, Qt::AlignLeft);
    return box;
}

QWidget* WhenPageWidget::buildCommands()
{
    auto* row = new QWidget(this);
    auto* rows = new QVBoxLayout(row);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    auto* computations = new QHBoxLayout;
    rows->addLayout(layout);
    rows->addLayout(computations);
    const std::pair<const char*, void (WhenPageWidget::*)()> fixed[] = {
        {"JD1900", &WhenPageWidget::setJd1900},
        {"JD2000", &WhenPageWidget::setJd2000},
        {"System Time", &WhenPageWidget::setSystemTime},
        {"Date of Easter", &WhenPageWidget::dateOfEaster},
        {"Show Dates", &WhenPageWidget::showDates},
        {"Sidereal Time", &WhenPageWidget::siderealTime},
    };
    for (const auto& [text, action] : fixed) {
        auto* button = new QPushButton(QString::fromLatin1(text), row);
        button->setAutoDefault(false);
        button->setObjectName(QString::fromLatin1(text));
        connect(button, &QPushButton::clicked, this, action);
        const bool computes = action == &WhenPageWidget::dateOfEaster || action == &WhenPageWidget::showDates ||
                              action == &WhenPageWidget::siderealTime;
        (computes ? computations : layout)->addWidget(button);
    }
    // The precession dialog belongs to the ephemerides, which install its opener.
    auto* precession = new QPushButton(QStringLiteral("Precession"), row);
    precession->setAutoDefault(false);
    precession->setObjectName(QStringLiteral("Precession"));
    precession->setEnabled(InstalledPrecessionDialogOpener() != nullptr);
    connect(precession, &QPushButton::clicked, this, [this] {
        if (PrecessionDialogOpener* opener = InstalledPrecessionDialogOpener())
            opener->Open(this);
    });
    computations->addWidget(precession);
    layout->addStretch(1);
    computations->addStretch(1);
    QPushButton* help = SmallButton(QString(), row);
    help->setObjectName(QStringLiteral("help"));
    SetHelpButtonBitmap(*help);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("When_intro.htm")); });
    layout->addWidget(help);
    return row;
}

void WhenPageWidget::initialize()
{
    WhenPage = this;
    DeltaTMode = DeltaTAutomatic;
    stepsNumber_ = StepCount.current < 1 ? 1 : StepCount.current;
    StartInstant = StartInstantForRule(StartRule, NowUT(), StartDateText);
    DateStrings.clear();
    WhenPageStale = 0;
    showWhenRows();
}

void WhenPageWidget::setActive()
{
    if (WhenPageStale) {
        WhenPageStale = 0;
        showWhenRows();
    }
    if (StepCount.current != stepsNumber_) {
        stepsNumber_ = StepCount.current;
        writeControls();
    }
}

bool WhenPageWidget::killActive()
{
    if (!readControls())
        return false;
    syncStepCount();
    return BuildDateList(*this);
}

void WhenPageWidget::syncStepCount()
{
    if (StepCount.current != stepsNumber_)
        StepCount.current = stepsNumber_;
}

bool BuildDateList(WhenPageWidget& page)
{
    DateListOutcome built = BuildDates(StartInstant, page.steps_, StepCount.current, DateStrings);
    if (!built) {
        Prompt().inform(Text(built.refusal));
        return false;
    }
    DateList = std::move(built.dates);
    if (page.steps_.mode == StepsFromList)
        StepCount.current = DateCount(page.steps_, StepCount.current, DateStrings);
    page.stepsNumber_ = StepCount.current;
    if (DeltaTMode == DeltaTMean) {
        // The mean follows the dates: a table of other dates must not keep
        // the dT of an earlier span.
        CurrentDeltaT = MeanDeltaTOfDates(page.steps_.mode, DateStrings, DateList);
        page.dtText_ = Text(FormatDuration(CurrentDeltaT, "s"));
    }
    page.writeControls();
    return true;
}

QString StepFieldText(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

void WhenPageWidget::showWhenRows()
{
    for (Row& row : rows_) {
        Instant inScale = InScale(StartInstant, row.scale);
        row.box->setTitle(Text(FormatDate("%type %Y %textM %D, %hms.2", inScale)));
        std::string date;
        std::string time;
        SplitDateTime(inScale, 2, date, time);
        row.date->setText(Text(date));
        row.time->setText(Text(time));
        row.jd->setText(JulianDayText(inScale));
    }
    if (DeltaTMode == DeltaTAutomatic) {
        CurrentDeltaT = DeltaT(StartInstant);
        dtText_ = Text(FormatDuration(CurrentDeltaT, "s.2"));
    }
    writeControls();
}

void WhenPageWidget::writeControls()
{
    dtEdit_->setText(dtText_);
    if (QAbstractButton* radio = dtGroup_->button(dtMode_))
        radio->setChecked(true);
    stepsNumberEdit_->setText(QString::number(stepsNumber_));
    if (QAbstractButton* radio = stepsGroup_->button(steps_.mode))
        radio->setChecked(true);
    yearsEdit_->setText(QString::number(steps_.years));
    monthsEdit_->setText(QString::number(steps_.months));
    daysEdit_->setText(StepFieldText(steps_.days));
    hoursEdit_->setText(QString::number(steps_.hours));
    minutesEdit_->setText(QString::number(steps_.minutes));
    secondsEdit_->setText(StepFieldText(steps_.seconds));
}

bool WhenPageWidget::readControls()
{
    int stepsNumber = 0;
    DateSteps steps = steps_;
    const bool whole = ReadInt(stepsNumberEdit_->text(), stepsNumber)
        && ReadInt(yearsEdit_->text(), steps.years) && ReadInt(monthsEdit_->text(), steps.months)
        && ReadInt(hoursEdit_->text(), steps.hours) && ReadInt(minutesEdit_->text(), steps.minutes);
    if (!whole) {
        Prompt().inform(QStringLiteral("Please enter a whole number."));
        return false;
    }
    if (!ReadDouble(daysEdit_->text(), steps.days) || !ReadDouble(secondsEdit_->text(), steps.seconds)) {
        Prompt().inform(QStringLiteral("Please enter a number."));
        return false;
    }
    if (stepsNumber < 1) {
        Prompt().inform(QStringLiteral("The number of steps must be at least 1."));
        stepsNumberEdit_->setText(QString::number(stepsNumber_));
        return false;
    }
    if (stepsNumber > MaxStepCount) {
        Prompt().inform(QStringLiteral("The number of steps must be at most 1,000,000."));
        stepsNumberEdit_->setText(QString::number(stepsNumber_));
        return false;
    }
    steps.mode = stepsGroup_->checkedId() < 0 ? steps_.mode : stepsGroup_->checkedId();
    steps_ = steps;
    stepsNumber_ = stepsNumber;
    dtMode_ = dtGroup_->checkedId() < 0 ? dtMode_ : dtGroup_->checkedId();
    dtText_ = dtEdit_->text();
    return true;
}

void WhenPageWidget::setStartInstant(Instant start, int outputType)
{
    if (IsPastLastDate(start)) {
        Prompt().inform(Text(DateRangeRefusal("Start")));
        return;
    }
    StartInstant = start;
    if (outputType >= 0)
        DateOutputType.current = outputType;
    showWhenRows();
}

void WhenPageWidget::rowFromJd(TimeScale scale)
{
    if (!readControls())
        return;
    const std::string text = Std(rowOf(scale).jd->text());
    if (const std::string refusal = JulianDayTextRefusal(RowName(scale) + " Julian day", text);
        !refusal.empty()) {
        Prompt().inform(Text(refusal));
        return;
    }
    setStartInstant(InstantFromJD(scale, LeadingNumber(text)), scale);
}

void WhenPageWidget::rowFromDate(TimeScale scale)
{
    if (!readControls())
        return;
    const Row& row = rowOf(scale);
    const std::string text = Std(row.date->text() + QLatin1Char(' ') + row.time->text());
    if (const std::string refusal = DateTextRefusal(RowName(scale) + " date", text, scale);
        !refusal.empty()) {
        Prompt().inform(Text(refusal));
        return;
    }
    setStartInstant(ParseDate(scale, text), scale + 1);
}

void WhenPageWidget::rowStartOfDay(TimeScale scale)
{
    if (!readControls())
        return;
    Instant start = TruncateInstant(InScale(StartInstant, scale), 'D');
    if (scale != TimeScaleTT)
        start = InScale(start, TimeScaleTT);
    setStartInstant(start, scale + 1);
}

void WhenPageWidget::rowNextMidnight(TimeScale scale)
{
    if (!readControls())
        return;
    Instant start = InScale(StartInstant, scale);
    SetTimeOfDay(start, 0, 0, 0.0);
    NextDay(start);
    setStartInstant(start, scale + 1);
}

void WhenPageWidget::rowStartOfYear(TimeScale scale)
{
    if (!readControls())
        return;
    setStartInstant(TruncateInstant(InScale(StartInstant, scale), 'Y'), scale + 1);
}

void WhenPageWidget::rowNextYear(TimeScale scale)
{
    if (!readControls())
        return;
    Instant start = NextBoundary(InScale(StartInstant, scale), 'Y');
    if (scale != TimeScaleTT)
        start = InScale(start, TimeScaleTT);
    setStartInstant(start, scale == TimeScaleTT ? DateOutputType.current & 1 : scale + 1);
}

void WhenPageWidget::rowPreviousYear(TimeScale scale)
{
    if (!readControls())
        return;
    Instant start = TruncateInstant(InScale(StartInstant, scale), 'Y');
    AddYears(start, -1);
    setStartInstant(start, scale == TimeScaleTT ? DateOutputType.current & 1 : scale + 1);
}

void WhenPageWidget::rowCalendar(TimeScale scale)
{
    if (!readControls())
        return;
    CalendarDialog calendar(this);
    if (calendar.exec() == QDialog::Accepted)
        setStartInstant(calendar.pickedMidnightUT(), scale + 1);
}

void WhenPageWidget::setJd1900()
{
    if (readControls())
        setStartInstant(StartInstantForRule(9, StartInstant, {}), DateOutputType.current & 1);
}

void WhenPageWidget::setJd2000()
{
    if (readControls())
        setStartInstant(J2000Instant, DateOutputType.current & 1);
}

void WhenPageWidget::setSystemTime()
{
    if (readControls())
        setStartInstant(NowUT(), 5);
}

void WhenPageWidget::applyDeltaT()
{
    if (!readControls())
        return;
    DeltaTMode = dtMode_;
    if (DeltaTMode == DeltaTMean) {
        // The mean is over the dates as they now stand.
        syncStepCount();
        if (!BuildDateList(*this))
            return;
    } else if (DeltaTMode == DeltaTUserDefined) {
        const std::string text = Std(dtText_);
        const double seconds = LeadingNumber(text);
        size_t length = 0;
        if (LeadingNumberOutOfRange(text, length) || !UsableDeltaTSeconds(seconds)) {
            Prompt().inform(QStringLiteral(
                "dT must be a finite number of seconds between -10000000 and 10000000."));
            return;
        }
        UserDeltaTSeconds = seconds;
        CurrentDeltaT = std::llround(UserDeltaTSeconds * 1e6);
    }
    showWhenRows();
}

void WhenPageWidget::dateOfEaster()
{
    if (!readControls())
        return;
    syncStepCount();
    const DecomposedDateFields fields = CalendarFieldsOf(StartInstant);
    const int firstYear = fields.sign * fields.year;
    if (!YearsAreDatable(firstYear, stepsNumber_)) {
        Prompt().inform(Text(YearRangeRefusal("Date of Easter")));
        return;
    }
    Prompt().inform(Text(EasterMessage(firstYear, stepsNumber_)));
    ShowSelectionSheet();
}

void WhenPageWidget::showDates()
{
    writeTable(&WriteDatesTable);
}

void WhenPageWidget::siderealTime()
{
    writeTable(&WriteSiderealTable);
}

void WhenPageWidget::writeTable(void (*writer)(WorksheetWriter&, const std::vector<Instant>&, int))
{
    if (!readControls())
        return;
    syncStepCount();
    if (!BuildDateList(*this))
        return;
    CKelvaneDoc* doc = NewWorksheet();
    // Under the wait cursor, with a progress window for a long run.
    ComputationScope computation(*doc->worksheet);
    writer(*doc->worksheet, DateList, StepCount.current);
    computation.End(false);
}

void WhenPageWidget::chooseDateList()
{
    if (!readControls())
        return;
    DateListDialog dialog(DateStrings, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    DateStrings = dialog.dates();
    StepCount.current = static_cast<int>(DateStrings.size());
    stepsNumber_ = StepCount.current;
    StartInstant = InstantFromJD(TimeScaleTT, LeadingNumber(DateStrings.front()));
    steps_.mode = StepsFromList;
    showWhenRows();
}

void WhenPageWidget::onStepsModeClicked(int mode)
{
    if (mode != StepsFromList) {
        steps_.mode = mode;
        return;
    }
    const int previous = steps_.mode;
    if (DateStrings.empty())
        chooseDateList();
    if (DateStrings.empty()) {
        Prompt().inform(QStringLiteral("A list of dates needs at least one date."));
        steps_.mode = previous;
        writeControls();  // back to the steps mode in use
        return;
    }
    steps_.mode = StepsFromList;
}

void WhenPageWidget::setStepsMode(int mode)
{
    if (QAbstractButton* radio = stepsGroup_->button(mode)) {
        radio->setChecked(true);
        onStepsModeClicked(mode);
    }
}

void WhenPageWidget::setDeltaTChoice(int mode)
{
    if (QAbstractButton* radio = dtGroup_->button(mode))
        radio->setChecked(true);
}

void WhenPageWidget::onEnter(QWidget* edit)
{
    for (const Row& row : rows_) {
        if (edit == row.jd) {
            rowFromJd(row.scale);
        } else if (edit == row.date) {
            row.time->setText(QStringLiteral("00:00:00"));
            rowFromDate(row.scale);
        } else if (edit == row.time) {
            rowFromDate(row.scale);
        }
    }
    if (edit == stepsNumberEdit_) {
        if (readControls())
            syncStepCount();
    } else if (edit == dtEdit_) {
        applyDeltaT();
    }
    focusNextChild();
}
