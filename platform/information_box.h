// An information message box for a text of columns that may run to many
// lines (the dates of Easter): the information icon, the text as it stands
// and OK. Tabs line the columns up. The box never grows taller than the
// screen: a longer text scrolls inside it and OK stays below it. The text
// is laid out as it scrolls into view, so the box shows as fast for
// 70,000 lines as its text can be read in.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;

class InformationBox : public QDialog {
    Q_OBJECT
public:
    InformationBox(const QString& title, const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* textView() const { return text_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    void fitToText(const QString& text);

    QPlainTextEdit* text_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
