#include "ephemeris/pages/precession_dialog.h"

#include "ephemeris/precession_dates.h"
#include "ephemeris/precession_sheets.h"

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
    fromEdit_ = Edit(QStringLiteral("dateFrom"), between);
    toEdit_ = Edit(QStringLiteral("dateTo"), between);
    besselianFromEdit_ = Edit(QStringLiteral("besselianFrom"), between);
    besselianToEdit_ = Edit(QStringLiteral("besselianTo"), between);
    QPushButton* switchFromButton = Button(QStringLiteral("<<>>"), QStringLiteral("switchFrom"), between);
    QPushButton* switchToButton = Button(QStringLiteral("<<>>"), QStringLiteral("switchTo"), between);
    QPushButton* applyFromButton = Button(QStringLiteral("Apply"), QStringLiteral("applyFrom"), between);
    QPushButton* applyToButton = Button(QStringLiteral("Apply"), QStringLiteral("applyTo"), between);
    QPushButton* precessButton = Button(QStringLiteral("Precess"), QStringLiteral("Precess"), between);
    grid->addWidget(new QLabel(QStringLiteral("Date FROM"), between), 0, 0);
    grid->addWidget(fromEdit_, 0, 1);
    grid->addWidget(switchFromButton, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Besselian Year"), between), 0, 3);
    grid->addWidget(besselianFromEdit_, 0, 4);
    grid->addWidget(applyFromButton, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Date TO"), between), 1, 0);
    grid->addWidget(toEdit_, 1, 1);
    grid->addWidget(switchToButton, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Besselian Year"), between), 1, 3);
    grid->addWidget(besselianToEdit_, 1, 4);
    grid->addWidget(applyToButton, 1, 5);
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

    connect(switchFromButton, &QPushButton::clicked, this, &PrecessionDlg::switchFrom);
    connect(switchToButton, &QPushButton::clicked, this, &PrecessionDlg::switchTo);
    connect(switchOneButton, &QPushButton::clicked, this, &PrecessionDlg::switchOneDate);
    connect(applyFromButton, &QPushButton::clicked, this, &PrecessionDlg::applyBesselianFrom);
    connect(applyToButton, &QPushButton::clicked, this, &PrecessionDlg::applyBesselianTo);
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

void PrecessionDlg::switchField(QLineEdit* edit, double& jd)
{
    const SwitchedDateField switched = SwitchDateForm(Text(edit).toStdString());
    jd = switched.jd;
    edit->setText(QString::fromStdString(switched.text));
}

void PrecessionDlg::switchFrom() { switchField(fromEdit_, jdFrom_); }
void PrecessionDlg::switchTo() { switchField(toEdit_, jdTo_); }
void PrecessionDlg::switchOneDate() { switchField(oneDateEdit_, jdOneDate_); }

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
