// "Input Number": one number asked for with a question as the caption.
#pragma once

#include <QDialog>

class QLineEdit;

class InputNumberDialog : public QDialog {
    Q_OBJECT
public:
    InputNumberDialog(const QString& question, double start, QWidget* parent = nullptr);

    double value() const { return value_; }
    QLineEdit* edit() const { return edit_; }

    void accept() override;

private:
    QLineEdit* edit_ = nullptr;
    double value_ = 0.0;
};

// Asks the question; the number typed, or `whenCancelled`.
double AskNumber(QWidget* parent, const QString& question, double start, double whenCancelled);
