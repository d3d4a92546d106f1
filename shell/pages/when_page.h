// The "1-When" page: the start instant in TT, UT and zone time, the steps
// that give the further dates, the way dT is found, and three small
// computations (Show Dates, Date of Easter, Sidereal Time).
#pragma once

#include "shell/pages/settings_page.h"
#include "shell/pages/when_dates.h"

#include "core/time/time_types.h"

#include <array>
#include <vector>

class EnterEdit;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class WorksheetWriter;

class WhenPageWidget : public SettingsPage {
    Q_OBJECT
public:
    explicit WhenPageWidget(QWidget* parent = nullptr);
    ~WhenPageWidget() override;

    void setActive() override;
    bool killActive() override;

    // Shows StartInstant in the three rows (and dT in the automatic mode).
    void showWhenRows();

    // Row commands, by the row's scale (TimeScaleTT, UT or ZT).
    void rowFromJd(TimeScale scale);
    void rowFromDate(TimeScale scale);
    void rowStartOfDay(TimeScale scale);
    void rowNextMidnight(TimeScale scale);
    void rowStartOfYear(TimeScale scale);
    void rowNextYear(TimeScale scale);
    void rowPreviousYear(TimeScale scale);
    void rowCalendar(TimeScale scale);
    void setJd1900();
    void setJd2000();
    void setSystemTime();
    void applyDeltaT();
    void dateOfEaster();
    // Worksheets of the dates of DateList in all scales, and of their
    // sidereal times.
    void showDates();
    void siderealTime();
    void chooseDateList();

    // The controls, for the sheet's owner and for tests.
    EnterEdit* dateEdit(TimeScale scale) const;
    EnterEdit* timeEdit(TimeScale scale) const;
    EnterEdit* jdEdit(TimeScale scale) const;
    QGroupBox* rowBox(TimeScale scale) const;
    EnterEdit* deltaTEdit() const { return dtEdit_; }
    EnterEdit* stepsNumberEdit() const { return stepsNumberEdit_; }
    const DateSteps& steps() const { return steps_; }
    int stepsNumber() const { return stepsNumber_; }
    int deltaTChoice() const { return dtMode_; }
    // Puts values in the controls as a user would type them.
    void setStepsMode(int mode);
    void setDeltaTChoice(int mode);

protected:
    void initialize() override;

    friend bool BuildDateList(WhenPageWidget& page);

private:
    struct Row {
        TimeScale scale = TimeScaleTT;
        QGroupBox* box = nullptr;
        EnterEdit* date = nullptr;
        EnterEdit* time = nullptr;
        EnterEdit* jd = nullptr;
    };

    void buildControls();
    QWidget* buildRow(Row& row, const QString& name);
    QWidget* buildDeltaTBox();
    QWidget* buildStepsBox();
    QWidget* buildCommands();
    const Row& rowOf(TimeScale scale) const;

    // UpdateData(TRUE): false (with a message) when a field holds no valid number.
    [[nodiscard]] bool readControls();
    // UpdateData(FALSE).
    void writeControls();
    void syncStepCount();
    void setStartInstant(Instant start, int outputType);
    void onEnter(QWidget* edit);
    void onStepsModeClicked(int mode);
    // Rebuilds DateList and has `writer` fill a new worksheet with it.
    void writeTable(void (*writer)(WorksheetWriter&, const std::vector<Instant>&, int));

    std::array<Row, 3> rows_;
    EnterEdit* dtEdit_ = nullptr;
    QButtonGroup* dtGroup_ = nullptr;
    EnterEdit* stepsNumberEdit_ = nullptr;
    QButtonGroup* stepsGroup_ = nullptr;
    EnterEdit* yearsEdit_ = nullptr;
    EnterEdit* monthsEdit_ = nullptr;
    EnterEdit* daysEdit_ = nullptr;
    EnterEdit* hoursEdit_ = nullptr;
    EnterEdit* minutesEdit_ = nullptr;
    EnterEdit* secondsEdit_ = nullptr;

    QString dtText_;
    int dtMode_ = 0;
    int stepsNumber_ = 10;
    DateSteps steps_;
};

extern WhenPageWidget* WhenPage;

// Rebuilds DateList from StartInstant and the page's steps; in the list
// mode StepCount becomes the number of listed dates. In the mean dT mode
// the mean over the new dates becomes the current dT and the page's dT.
// A list BuildDates refuses is not built: the refusal is shown, DateList
// and the page stay as they were, and the result is false.
[[nodiscard]] bool BuildDateList(WhenPageWidget& page);

// The text of a step field: the shortest that reads back as the same
// number, with at least one decimal ("1.0", "0.25", "0.0416667").
QString StepFieldText(double value);
