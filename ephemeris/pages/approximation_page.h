// The "5-Approximation" page: two Chebyshev approximations (Blue and Red)
// of a body relative to a centre, their coefficients, tests and evaluations
// as worksheets, and their curves in the graphics window.
#pragma once

#include "ephemeris/approximation/approximation.h"

#include "shell/pages/settings_page.h"

#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SelectionSheetWidget;
struct GraphCurveState;

class ApproximationPage : public SettingsPage {
    Q_OBJECT
public:
    explicit ApproximationPage(QWidget* parent = nullptr);

    // The page's commands.
    void computeApproximation(int colour);
    void testApproximation(int colour, bool test);
    void graphApproximationTest(int colour);
    void drawApproximation(int colour);
    void drawBoth();
    void drawSeparation();
    void chooseReferenceFrame();
    void switchStartText();

    const ApproximationState& state() const { return state_; }
    // Both body combos: the 17 fixed bodies, then the loaded minor planets.
    void fillBodyCombos();

protected:
    void initialize() override;

private:
    struct ColourControls {
        QSpinBox* coefficients = nullptr;
        QSpinBox* testTerms = nullptr;
        QSpinBox* testPoints = nullptr;
        QSpinBox* graphPoints = nullptr;
        QSpinBox* column = nullptr;
        QButtonGroup* values = nullptr;  // 0 approximated, 1 computed
    };

    void buildControls();
    QWidget* buildColour(int colour);
    // UpdateData(TRUE) and UpdateData(FALSE).
    void readControls();
    void writeControls();
    ApproximationPrompts prompts() const;
    // A graph command: `draw` samples into a copy of the curves with the
    // progress it is given; the graph shows them when it answers true and
    // was not cancelled.
    void drawGraph(const char* title,
                   const std::function<bool(GraphCurveState&, const std::function<bool(int, int)>&)>& draw);

    ApproximationState state_;
    QComboBox* target_ = nullptr;
    QComboBox* centre_ = nullptr;
    QLineEdit* frameText_ = nullptr;
    QLineEdit* startText_ = nullptr;
    QComboBox* scale_ = nullptr;
    QLineEdit* span_ = nullptr;
    QComboBox* coordinateType_ = nullptr;
    ColourControls colours_[2];
};

// Puts the page in the selection sheet in place of its placeholder.
void InstallApproximationPage(SelectionSheetWidget& sheet);
