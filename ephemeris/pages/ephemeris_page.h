// The "3-Ephemeris" page: the bodies, the centre and the frame of a Run,
// and the one-click tables of phenomena, planets, the Sun, the Moon and
// the satellites.
#pragma once

#include "ephemeris/positions/ephemeris_tables.h"
#include "ephemeris/positions/frame_code.h"

#include "shell/pages/settings_page.h"

#include <functional>
#include <string>

class EnterEdit;
class SelectionSheetWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class WorksheetWriter;


class EphemerisPage : public SettingsPage {
    Q_OBJECT
public:
    explicit EphemerisPage(QWidget* parent = nullptr);

    void setActive() override;
    bool killActive() override;

    // The page's commands.
    void run();
    void chooseBodies();
    void chooseCoordinates();
    void chooseTheory();
    void runPhenomena(PhenomenaCentre centre);
    void runPlanetButton(PlanetButton button);
    void runSatelliteEvents();
    void choosePlanetList();
    void showRefraction();

    // The page's frame, as the Coordinate command left it.
    const FrameCode& frameCode() const { return frameCode_; }
    const std::string& titleLine() const { return titleLine_; }
    const std::string& subtitleLine() const { return subtitleLine_; }
    QString frameText() const;
    QString bodiesText() const;

    // The controls, for tests.
    QLineEdit* stepsEdit() const;
    QCheckBox* singleDateBox() const { return singleDate_; }
    QComboBox* planetCombo() const { return planetCombo_; }
    QComboBox* satelliteCombo() const { return satelliteCombo_; }
    QLineEdit* fromYearEdit() const;
    QLineEdit* moonFromYearEdit() const;
    QLineEdit* moonYearsEdit() const;

    // The planets, the four first minor planets and the loaded set.
    void fillPlanetCombo();

protected:
    void initialize() override;

private:
    void buildControls();
    // UpdateData(TRUE): false, with a message, when a field holds no whole number.
    bool readControls();
    // UpdateData(FALSE).
    void writeControls();
    // The page's steps become the step count; the date list is rebuilt
    // when the count grew.
    [[nodiscard]] bool applyStepsRule();
    // The fields read, the steps refused (with a message) when below 1,
    // then the steps rule.
    bool takeSteps();
    // Every computing command starts here.
    bool beginCommand();
    int tableDateCount() const;
    std::vector<Instant> tableDates() const;
    EphemerisTableRequest tableRequest(const std::string& suffix) const;
    // A worksheet filled by `fill` between the computation's start and
    // ending; closed again when the fill wrote nothing. The message names
    // the table for a fill that is not available yet.
    void computeWorksheet(int dateCount, const QString& name, const std::function<TableOutcome(WorksheetWriter&)>& fill);
    void setFrame(const FrameCode& code, BodyId centre);

    FrameCode frameCode_ = MakeFrameCode("0000");
    std::string titleLine_;
    std::string subtitleLine_;
    QString frameText_;
    QString bodiesText_;
    int steps_ = 10;
    int fromYear_ = 0;
    int moonFromYear_ = 0;
    int moonYears_ = 1;
    int planetIndex_ = 0;
    int satelliteIndex_ = 0;

    EnterEdit* stepsEdit_ = nullptr;
    QCheckBox* singleDate_ = nullptr;
    QLineEdit* frameTextEdit_ = nullptr;
    QLineEdit* bodiesTextEdit_ = nullptr;
    QComboBox* planetCombo_ = nullptr;
    QComboBox* satelliteCombo_ = nullptr;
    EnterEdit* fromYearEdit_ = nullptr;
    EnterEdit* moonFromYearEdit_ = nullptr;
    EnterEdit* moonYearsEdit_ = nullptr;
};

// Puts the page in the selection sheet in place of its placeholder.
void InstallEphemerisPage(SelectionSheetWidget& sheet);
