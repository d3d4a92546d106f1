// The "4-Minor Planets" page: which minor-planet file is loaded and the
// span its states cover; the file commands (convert a catalogue, load a
// binary file, make it the default, reset the integration), the numerical
// integration, and the six worksheets of the loaded set.
#pragma once

#include "shell/pages/settings_page.h"

#include <functional>
#include <initializer_list>
#include <string>

class EnterEdit;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class SelectionSheetWidget;
class WorksheetWriter;

class MinorPlanetsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit MinorPlanetsPage(QWidget* parent = nullptr);

    void setActive() override;

    // The page's commands.
    void convertData();
    void loadBinaryFile();
    void setAsDefault();
    void resetIntegration();
    void integrateMinorPlanets();
    void reportVisibility();
    void reportParameters();
    void reportApproaches();
    void reportOppositions();
    void reportPosVel();
    void reportElements();

    // The controls, for tests.
    QLineEdit* fileEdit() const { return fileEdit_; }
    QLineEdit* countEdit() const { return countEdit_; }
    QLineEdit* originEdit() const { return originEdit_; }
    QLineEdit* fromEdit() const { return fromEdit_; }
    QLineEdit* toEdit() const { return toEdit_; }
    QButtonGroup* dateChoice() const { return dateChoice_; }
    QLineEdit* stepsEdit() const;
    QButtonGroup* direction() const { return direction_; }
    QComboBox* stepSize() const { return stepSize_; }
    QLineEdit* visibilityDateEdit() const;
    QLineEdit* yearEdit() const;
    QGroupBox* integrationGroup() const { return integrationGroup_; }

protected:
    void initialize() override;

private:
    void buildControls();
    // The file line, the body count and the dates from the loaded set.
    void showLoadedSet();
    // The file line of the path; the short set name follows the path.
    void setTitle(const std::string& path);
    void fillMinorPlanetDates();
    // Loads the file into the set; on success it becomes the current file
    // (and the default when there is none) and the page shows it.
    void loadFile(const std::string& path);
    // True, after telling the user the span the theory in use serves, when
    // it leaves out a day from firstJdTT to lastJdTT.
    bool refusedOutsideTheory(double firstJdTT, double lastJdTT) const;
    // True when every date is safe for the loaded set, or the user goes on
    // after being told it is not.
    bool datesAreSafe(std::initializer_list<double> jds) const;
    // The date the Origin/From/To choice names.
    double chosenDate() const;
    // The field's whole number; false, with a message, for anything else.
    bool readWhole(const QLineEdit* field, int& value) const;
    // The file the loaded set is written to: the current one, or a copy in
    // the working folder in place of the set installed with the program.
    std::string writePath() const;
    // After the set was written to `copy` in place of the installed file:
    // the copy becomes the current file (and the default, where the default
    // named the installed file), and the user is told which file it is
    // (unless the program is closing: a box would not be seen).
    void keepSetIn(const std::string& copy, bool tell = true);
    // Saves the loaded set over the current file (see writePath); false, with a message,
    // when it cannot be written (the file is then left as it was). With
    // `tell` false (the program closing) a saved set's copy goes untold,
    // but a failure is told all the same and a waiting close called off.
    bool saveLoadedSet(const QString& failureMessage, bool tell = true);
    // A worksheet filled by `fill` under the wait cursor, shown with or
    // without the timing footer.
    void computeSheet(bool timingFooter, const std::function<void(WorksheetWriter&)>& fill);
    void enterPressedIn(QObject* field);

    QLineEdit* fileEdit_ = nullptr;
    QLineEdit* countEdit_ = nullptr;
    QLineEdit* originEdit_ = nullptr;
    QLineEdit* fromEdit_ = nullptr;
    QLineEdit* toEdit_ = nullptr;
    QButtonGroup* dateChoice_ = nullptr;
    QLineEdit* stepsEdit_ = nullptr;
    QButtonGroup* direction_ = nullptr;
    QComboBox* stepSize_ = nullptr;
    EnterEdit* visibilityDate_ = nullptr;
    EnterEdit* year_ = nullptr;
    QGroupBox* integrationGroup_ = nullptr;
};

// Puts the page in the selection sheet in place of its placeholder.
void InstallMinorPlanetsPage(SelectionSheetWidget& sheet);
