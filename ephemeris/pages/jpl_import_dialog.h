// "Import a JPL file": the analytic theories ("use VSOP") or a JPL
// planetary ephemeris file ("use JPL") for every later computation.
#pragma once

#include <QDialog>

class QLineEdit;

class JplImportDlg : public QDialog {
    Q_OBJECT
public:
    explicit JplImportDlg(QWidget* parent = nullptr);

    QLineEdit* pathEdit() const { return path_; }

    // "..." puts the chosen file in the edit only; the file in use changes
    // with "use JPL" alone.
    void browse();
    void useJpl();
    void useVsop();

private:
    QLineEdit* path_ = nullptr;
};
