#include "ephemeris/pages/precession_dialog.h"

#include "ephemeris/physical/precession_dates.h"
#include "ephemeris/physical/precession_sheets.h"

#include "core/text/typed_date_check.h"

#include "shell/frame/bitmap_buttons.h"
#include "shell/frame/help_topics.h"
#include "shell/pages/precession_dialog_opener.h"
#include "shell/pages/when_dates.h"
#include "shell/worksheet/worksheet_source.h"

#include "core/time/time_scales.h"

#include "platform/user_prompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* Button(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* Edit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QString Text(QLineEdit* edit)
{
    return edit->text();
}

// The names of the date fields in refusals.
constexpr const char* FromField = "Date FROM";
constexpr const char* ToField = "Date TO";
constexpr const char* OneDateField = "Date";

class DialogOpener : public PrecessionDialogOpener {
public:
    void Open(QWidget* parent) override
    {
        PrecessionDlg dialog(parent);
        dialog.exec();
    }
};

}  // namespace

PrecessionDlg::PrecessionDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Precession"));
    auto* layout = new QVBoxLayout(this);

    auto* between = new QGroupBox(QStringLiteral("Precession between two dates"), this);
    auto* grid = new QGridLayout(between);
    // One row per date: its field, "<<>>", a Besselian year and "Apply".
    const auto dateRow = [&](int row, const QString& label, const QString& name, QLineEdit*& edit,
                             QLineEdit*& yearEdit, void (PrecessionDlg::*switchForm)(),
                             void (PrecessionDlg::*apply)()) {
        edit = Edit(QStringLiteral("date") + name, between);
        yearEdit = Edit(QStringLiteral("besselian") + name, between);
        QPushButton* switchButton = Button(QStringLiteral("<<>>"), QStringLiteral("switch") + name, between);
        QPushButton* applyButton = Button(QStringLiteral("Apply"), QStringLiteral("apply") + name, between);
        grid->addWidget(new QLabel(label, between), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(switchButton, row, 2);
        grid->addWidget(new QLabel(QStringLiteral("Besselian Year"), between), row, 3);
        grid->addWidget(yearEdit, row, 4);
        grid->addWidget(applyButton, row, 5);
        connect(switchButton, &QPushButton::clicked, this, switchForm);
        connect(applyButton, &QPushButton::clicked, this, apply);
    };
    dateRow(0, QStringLiteral("Date FROM"), QStringLiteral("From"), fromEdit_, besselianFromEdit_,
            &PrecessionDlg::switchFrom, &PrecessionDlg::applyBesselianFrom);
    dateRow(1, QStringLiteral("Date TO"), QStringLiteral("To"), toEdit_, besselianToEdit_, &PrecessionDlg::switchTo,
            &PrecessionDlg::applyBesselianTo);
    QPushButton* precessButton = Button(QStringLiteral("Precess"), QStringLiteral("Precess"), between);
    grid->addWidget(precessButton, 2, 5);
    layout->addWidget(between);

    auto* oneDate = new QGroupBox(QStringLiteral("Precession, Nutation && Obliquity at one Date"), this);
    auto* oneRow = new QHBoxLayout(oneDate);
    oneDateEdit_ = Edit(QStringLiteral("oneDate"), oneDate);
    QPushButton* switchOneButton = Button(QStringLiteral("<<>>"), QStringLiteral("switchOneDate"), oneDate);
    QPushButton* pnoButton = Button(QStringLiteral("PNO"), QStringLiteral("PNO"), oneDate);
    oneRow->addWidget(oneDateEdit_);
    oneRow->addWidget(switchOneButton);
    oneRow->addWidget(pnoButton);
    layout->addWidget(oneDate);

    auto* bottom = new QHBoxLayout;
    QPushButton* help = Button(QString(), QStringLiteral("help"), this);
    SetButtonBitmap(*help, HelpBitmap());
    QPushButton* quit = Button(QStringLiteral("Quit"), QStringLiteral("Quit"), this);
    quit->setDefault(true);
    bottom->addWidget(help);
    bottom->addStretch(1);
    bottom->addWidget(quit);
    layout->addLayout(bottom);

    connect(switchOneButton, &QPushButton::clicked, this, &PrecessionDlg::switchOneDate);
    connect(precessButton, &QPushButton::clicked, this, &PrecessionDlg::precess);
    connect(pnoButton, &QPushButton::clicked, this, &PrecessionDlg::pno);
    connect(quit, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("Precession.htm")); });

    // The dates start from the page's start instant, the from date at J2000.
    const double jd = InstantToTTJD(StartInstant);
    jdTo_ = jdOneDate_ = jd;
    jdFrom_ = 2451545.0;
    fromEdit_->setText(QStringLiteral("2451545.0"));
    toEdit_->setText(QString::fromStdString(JdFieldText(jdTo_)));
    oneDateEdit_->setText(toEdit_->text());
    besselianFromEdit_->setText(QStringLiteral("0"));
    besselianToEdit_->setText(QStringLiteral("1950"));
}

// The refusal of a date field the program cannot compute with, shown; false
// when the field may be used.
bool PrecessionDlg::refused(QLineEdit* edit, const char* field)
{
    const std::string refusal = DateOrJulianDayRefusal(field, Text(edit).toStdString(), TimeScaleTT);
    if (refusal.empty())
        return false;
    Prompt().inform(QString::fromStdString(refusal));
    edit->setFocus();
    return true;
}

void PrecessionDlg::switchField(QLineEdit* edit, const char* field, double& jd)
{
    if (refused(edit, field))
        return;
    const SwitchedDateField switched = SwitchDateForm(Text(edit).toStdString());
    jd = switched.jd;
    edit->setText(QString::fromStdString(switched.text));
}

void PrecessionDlg::switchFrom()
{
    switchField(fromEdit_, FromField, jdFrom_);
}
void PrecessionDlg::switchTo()
{
    switchField(toEdit_, ToField, jdTo_);
}
void PrecessionDlg::switchOneDate()
{
    switchField(oneDateEdit_, OneDateField, jdOneDate_);
}

bool PrecessionDlg::readYear(QLineEdit* edit, int& year)
{
    bool ok = false;
    const int value = Text(edit).trimmed().toInt(&ok);
    if (!ok) {
        Prompt().inform(QStringLiteral("Please enter an integer."));
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    year = value;
    return true;
}

void PrecessionDlg::applyBesselian(QLineEdit* yearEdit, QLineEdit* dateEdit, double& jd)
{
    int year = 0;
    if (!readYear(yearEdit, year))
        return;
    jd = BesselianYearJD(year);
    dateEdit->setText(QString::fromStdString(JdFieldText(jd)));
}

void PrecessionDlg::applyBesselianFrom() { applyBesselian(besselianFromEdit_, fromEdit_, jdFrom_); }
void PrecessionDlg::applyBesselianTo() { applyBesselian(besselianToEdit_, toEdit_, jdTo_); }

void PrecessionDlg::precess()
{
    int year = 0;
    if (!readYear(besselianFromEdit_, year) || !readYear(besselianToEdit_, year))
        return;
    if (refused(fromEdit_, FromField) || refused(toEdit_, ToField))
        return;
    const Instant from = InstantFromDateField(Text(fromEdit_).toStdString());
    const Instant to = InstantFromDateField(Text(toEdit_).toStdString());
    WorksheetWriter& writer = NewWorksheetWriter();
    ComputationScope scope(writer);
    WritePrecessionSheet(writer, from, to);
    scope.End(false);
    accept();
}

void PrecessionDlg::pno()
{
    int year = 0;
    if (!readYear(besselianFromEdit_, year) || !readYear(besselianToEdit_, year))
        return;
    if (refused(oneDateEdit_, OneDateField))
        return;
    const Instant date = InstantFromDateField(Text(oneDateEdit_).toStdString());
    jdOneDate_ = InstantToTTJD(date);
    WorksheetWriter& writer = NewWorksheetWriter();
    ComputationScope scope(writer);
    WritePNOSheet(writer, date);
    scope.End(false);
    accept();
}

void InstallPrecessionDialog()
{
    static DialogOpener opener;
    InstallPrecessionDialogOpener(&opener);
}
