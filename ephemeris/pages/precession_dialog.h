// "Precession": the precession between two dates and precession, nutation
// and obliquity at one date, both models side by side. Dates are typed as
// a JD or a date text; "<<>>" switches a field between the two forms and
// "Apply" turns a Besselian year into a JD.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class PrecessionDlg : public QDialog {
    Q_OBJECT
public:
    explicit PrecessionDlg(QWidget* parent = nullptr);

    QLineEdit* fromEdit() const { return fromEdit_; }
    QLineEdit* toEdit() const { return toEdit_; }
    QLineEdit* oneDateEdit() const { return oneDateEdit_; }
    QLineEdit* besselianFromEdit() const { return besselianFromEdit_; }
    QLineEdit* besselianToEdit() const { return besselianToEdit_; }

    void switchFrom();
    void switchTo();
    void switchOneDate();
    void applyBesselianFrom();
    void applyBesselianTo();
    void precess();
    void pno();

private:
    void switchField(QLineEdit* edit, const char* field, double& jd);
    [[nodiscard]] bool refused(QLineEdit* edit, const char* field);
    // The year of the field; false (with a message) when it holds no integer.
    bool readYear(QLineEdit* edit, int& year);
    void applyBesselian(QLineEdit* yearEdit, QLineEdit* dateEdit, double& jd);

    double jdFrom_ = 2451545.0;
    double jdTo_ = 0.0;
    double jdOneDate_ = 0.0;
    QLineEdit* fromEdit_ = nullptr;
    QLineEdit* toEdit_ = nullptr;
    QLineEdit* oneDateEdit_ = nullptr;
    QLineEdit* besselianFromEdit_ = nullptr;
    QLineEdit* besselianToEdit_ = nullptr;
};

// Installs the opener of the "1-When" page's "Precession" button.
void InstallPrecessionDialog();
