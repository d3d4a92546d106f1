// "Your file is ...": the character that separates the fields of a
// catalogue of states or elements.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

class InputSeparator : public QDialog {
    Q_OBJECT
public:
    explicit InputSeparator(QWidget* parent = nullptr);

    // The comma until "continue" stores the choice.
    char separator() const { return separator_; }

    QRadioButton* tabButton() const { return tab_; }
    QRadioButton* commaButton() const { return comma_; }
    QRadioButton* otherButton() const { return other_; }
    QLineEdit* otherEdit() const { return otherEdit_; }

    // "continue": tab, comma, or the first character of the "other ..."
    // text (the comma when that text is empty or its first character is not
    // a single byte of ASCII).
    void accept() override;

private:
    QRadioButton* tab_ = nullptr;
    QRadioButton* comma_ = nullptr;
    QRadioButton* other_ = nullptr;
    QLineEdit* otherEdit_ = nullptr;
    char separator_ = ',';
};

// Asks for the separator; the comma when the dialog is closed otherwise.
char AskInputSeparator(QWidget* parent);
