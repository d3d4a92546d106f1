// "Derivative": the derivative per day of the blue or the red curve's
// component at a Julian Date, shown and copied to the clipboard.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
struct GraphCurveState;

class DerivativeDialog : public QDialog {
    Q_OBJECT
public:
    // Starts at the curves' last clicked date, on the blue curve.
    explicit DerivativeDialog(const GraphCurveState& curves, QWidget* parent = nullptr);

    QRadioButton* blueButton() const { return blue_; }
    QRadioButton* redButton() const { return red_; }
    QLineEdit* dateEdit() const { return date_; }
    QLineEdit* resultEdit() const { return result_; }

    // Reads the controls, shows the derivative "%.12f" and copies that text.
    void compute();

private:
    const GraphCurveState& curves_;
    QRadioButton* blue_ = nullptr;
    QRadioButton* red_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* result_ = nullptr;
};
