// The edit field of the setting pages: green text on black, its whole text
// selected when the mouse first passes over it, and Enter turned into a
// signal to its page (after a click from "default.wav").
#pragma once

#include <QLineEdit>

class EnterEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit EnterEdit(QWidget* parent = nullptr);

signals:
    // Enter was pressed in the field.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool selectArmed_ = false;  // the mouse already selected the text
};

// The sound of Enter: "default.wav" in the working folder, or the built-in one.
QString EnterSoundPath();
