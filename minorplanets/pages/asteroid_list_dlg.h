// "A list of asteroid numbers or names": the bodies a catalogue conversion
// is limited to, typed, read from a text file or saved to one.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class AsteroidListDlg : public QDialog {
    Q_OBJECT
public:
    explicit AsteroidListDlg(QWidget* parent = nullptr);

    QPlainTextEdit* listEdit() const { return listEdit_; }

    // "Open ...": the text becomes the chosen file's contents.
    void openFile();
    // "Save as ...": writes the text to the chosen file.
    void saveFile();
    // Replaces ConversionAsteroidList by the list the text holds.
    void accept() override;

private:
    QPlainTextEdit* listEdit_ = nullptr;
};

// The largest file "Open ..." puts into the list (a list, not a catalogue).
inline constexpr qint64 LargestAsteroidListFile = qint64{8} << 20;
