// The "6-Options" page: display forms and units, the row grouping, the date
// scale and form of the tables, the start date of "1-When", the IERS model,
// the column separator and the lunar-eclipse rule; "THIS Session" applies
// them to this run, "ALL sessions" to the next ones too. It also sets the
// worksheet colours (at once, this run) and the grid's scrolling values.
#pragma once

#include "shell/pages/settings_page.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLineEdit;

class OptionsPageWidget : public SettingsPage {
    Q_OBJECT
public:
    explicit OptionsPageWidget(QWidget* parent = nullptr);

    void setActive() override;

    // Commands of the page.
    void loadCurrentValues();
    void loadStoredValues();
    void applyThisSession();
    // False (after a message) when the start date cannot be read.
    bool applyAllSessions();
    void swapStartText();
    // Colour buttons: 0 cell background, 1 cell text, 2 label background,
    // 3 label text.
    void chooseColour(int which);
    void editScrolling();

    QLineEdit* startTextEdit() const { return startText_; }
    QComboBox* outputScaleCombo() const { return outputScale_; }
    QComboBox* outputFormCombo() const { return outputForm_; }
    QComboBox* startChoiceCombo() const { return startChoice_; }
    QButtonGroup* group(const char* name) const;

protected:
    void initialize() override;

private:
    struct Values {
        int coordinateForm = 0;
        int rateTimeUnit = 0;
        int distanceUnit = 0;
        int rateDistanceUnit = 0;
        int groupBy = 0;
        int outputScale = 0;
        int outputForm = 0;
        int iersModel = 1;
        int separator = 0;  // -1: a separator the page does not offer, kept
        int lunarCorrection = 0;
    };

    void buildControls();
    QButtonGroup* addRadios(QWidget* box, const char* name, std::initializer_list<const char*> labels);
    void loadValues(bool stored);
    void readControls();
    void writeControls();

    Values values_;
    int separatorChar_ = 9;  // the character behind separator -1
    int startMode_ = 0;
    int startChoiceIndex_ = 0;
    QString startTextValue_;

    QComboBox* outputScale_ = nullptr;
    QComboBox* outputForm_ = nullptr;
    QComboBox* startChoice_ = nullptr;
    QLineEdit* startText_ = nullptr;
    QButtonGroup* startModeGroup_ = nullptr;
};

// "General options": a second options page in a modal dialog.
class GeneralOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit GeneralOptionsDialog(QWidget* parent = nullptr);
    OptionsPageWidget* page() const { return page_; }

private:
    OptionsPageWidget* page_ = nullptr;
};
