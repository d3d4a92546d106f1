// " List of Dates in Julian Days, Terrestriat Time": a list of Julian days
// (TT) typed, read from a text file or saved to one, optionally widened by a
// frame of days around each date.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

class DateListDialog : public QDialog {
    Q_OBJECT
public:
    DateListDialog(const std::vector<std::string>& dates, QWidget* parent = nullptr);

    // The parsed list (on OK): each "%.5f" of a Julian day.
    const std::vector<std::string>& dates() const { return dates_; }

    QPlainTextEdit* listEdit() const { return listEdit_; }
    QLineEdit* frameEdit() const { return frameEdit_; }

    void openFile();
    void saveFile();
    void accept() override;

private:
    // Parses the text into dates_; false (with a message) when the frame is
    // not a number.
    [[nodiscard]] bool parseList(std::vector<int>* skippedLines);

    QPlainTextEdit* listEdit_ = nullptr;
    QLineEdit* frameEdit_ = nullptr;
    std::vector<std::string> dates_;
};
