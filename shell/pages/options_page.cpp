#include "shell/pages/options_page.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/bitmap_buttons.h"
#include "shell/frame/help_topics.h"
#include "shell/pages/scrolling_dialog.h"
#include "shell/pages/when_dates.h"
#include "core/text/decimal_text.h"

#include "core/engine/iers_model.h"
#include "core/text/date_format.h"
#include "core/text/date_parse.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/text/typed_date_check.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"

#include "platform/user_prompt.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// "%17.5f" of a Julian day.
QString JulianDayField(double jd)
{
    return QString::fromStdString(FixedText(jd, 5)).rightJustified(17, QLatin1Char(' '));
}

int SeparatorIndex(int character)
{
    switch (character) {
    case 9:
        return 0;
    case ',':
        return 1;
    case ';':
        return 2;
    default:
        return -1;
    }
}

int SeparatorCharacter(int index, int kept)
{
    const int characters[3] = {9, ',', ';'};
    return index >= 0 && index < 3 ? characters[index] : kept;
}

// 0x00BBGGRR to a colour and back.
QColor FromColourRef(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ToColourRef(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// A start text that names no date or Julian day: refusal text, or empty.
QString StartTextRefusal(const QString& text)
{
    const std::string s = text.trimmed().toStdString();
    if (s.empty())
        return {};
    bool readable = false;
    if (IsPlainNumberText(s)) {
        size_t length = 0;
        LeadingNumber(s, length);
        readable = length == s.size();
    } else {
        readable = s.find_first_of("0123456789") != std::string::npos;
    }
    if (readable)
        return QString::fromStdString(DateOrJulianDayRefusal("Start date", s, TimeScaleTT));
    return QStringLiteral("\"%1\" is neither a date (such as 2004/03/14) nor a Julian day.").arg(text.trimmed());
}

} // namespace

OptionsPageWidget::OptionsPageWidget(QWidget* parent) : SettingsPage(QStringLiteral("6-Options"), parent)
{
    setObjectName(QStringLiteral("COptions"));
    buildControls();
}

QButtonGroup* OptionsPageWidget::addRadios(QWidget* box, const char* name,
                                           std::initializer_list<const char*> labels)
{
    auto* group = new QButtonGroup(this);
    group->setObjectName(QString::fromLatin1(name));
    group->setExclusive(true);
    auto* layout = qobject_cast<QBoxLayout*>(box->layout());
    int id = 0;
    for (const char* label : labels) {
        auto* radio = new QRadioButton(QString::fromLatin1(label), box);
        radio->setObjectName(QString::fromLatin1(name) + QString::number(id));
        group->addButton(radio, id++);
        if (layout)
            layout->addWidget(radio);
    }
    return group;
}

QButtonGroup* OptionsPageWidget::group(const char* name) const
{
    return findChild<QButtonGroup*>(QString::fromLatin1(name));
}

void OptionsPageWidget::buildControls()
{
    auto radioBox = [this](const QString& title) {
        auto* box = new QGroupBox(title, this);
        new QVBoxLayout(box);
        return box;
    };
    auto* columns = new QHBoxLayout;
    auto* first = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    auto* third = new QVBoxLayout;
    columns->addLayout(first);
    columns->addLayout(second);
    columns->addLayout(third);

    QGroupBox* coordinates = radioBox(QStringLiteral("Coordinates"));
    addRadios(coordinates, "coordinateForm", {"Rectangular", "Sexagesimal", "Decimal", "Radians"});
    first->addWidget(coordinates);
    QGroupBox* distances = radioBox(QStringLiteral("Distances"));
    addRadios(distances, "distanceUnit", {"AU", "km"});
    first->addWidget(distances);
    QGroupBox* derivatives = radioBox(QStringLiteral("Derivatives"));
    addRadios(derivatives, "rateDistanceUnit", {"AU", "km"});
    first->addWidget(derivatives);
    QGroupBox* rates = radioBox(QStringLiteral("Rates"));
    addRadios(rates, "rateTimeUnit", {"/ Day", "/ Hour", "/ Second"});
    first->addWidget(rates);

    QGroupBox* sort = radioBox(QStringLiteral("Sort by ..."));
    addRadios(sort, "groupBy", {"Dates", "Names"});
    second->addWidget(sort);
    auto* dates = new QGroupBox(QStringLiteral("Dates"), this);
    auto* datesLayout = new QVBoxLayout(dates);
    outputScale_ = new QComboBox(dates);
    outputScale_->setObjectName(QStringLiteral("outputScale"));
    outputScale_->addItems({QStringLiteral("TDT"), QStringLiteral("UT"), QStringLiteral("ZT")});
    outputForm_ = new QComboBox(dates);
    outputForm_->setObjectName(QStringLiteral("outputForm"));
    outputForm_->addItems({QStringLiteral("Julian Day"), QStringLiteral("Date")});
    datesLayout->addWidget(outputScale_);
    datesLayout->addWidget(outputForm_);
    second->addWidget(dates);
    QGroupBox* model = radioBox(QStringLiteral("Model"));
    addRadios(model, "iersModel", {"IAU 77", "IERS 96"});
    second->addWidget(model);
    QGroupBox* separator = radioBox(QStringLiteral("Separator"));
    addRadios(separator, "separator", {"tab", "comma", "semicolon"});
    second->addWidget(separator);
    QGroupBox* eclipses = radioBox(QStringLiteral("Lunar eclipses"));
    addRadios(eclipses, "lunarCorrection", {"Danjon", "Chauvenet"});
    second->addWidget(eclipses);

    auto* start = new QGroupBox(QStringLiteral("Start"), this);
    auto* startGrid = new QGridLayout(start);
    startModeGroup_ = new QButtonGroup(this);
    startModeGroup_->setObjectName(QStringLiteral("startMode"));
    auto* byRule = new QRadioButton(QStringLiteral("Start  Kelvane using ..."), start);
    auto* byDate = new QRadioButton(QStringLiteral("or  using ..."), start);
    startModeGroup_->addButton(byRule, 0);
    startModeGroup_->addButton(byDate, 1);
    startChoice_ = new QComboBox(start);
    startChoice_->setObjectName(QStringLiteral("startChoice"));
    for (const char* item : {"TDT 0h", "TDT Month", "TDT Year", "UT 0h", "UT Month", "UT Year", "ZT 0h",
                             "ZT Month", "ZT Year", "JD1900", "JD2000"})
        startChoice_->addItem(QString::fromLatin1(item));
    startText_ = new QLineEdit(start);
    startText_->setObjectName(QStringLiteral("startText"));
    auto* swap = new QPushButton(QStringLiteral("<<>>"), start);
    swap->setObjectName(QStringLiteral("<<>>"));
    swap->setAutoDefault(false);
    connect(swap, &QPushButton::clicked, this, &OptionsPageWidget::swapStartText);
    startGrid->addWidget(byRule, 0, 0);
    startGrid->addWidget(startChoice_, 0, 1, 1, 2);
    startGrid->addWidget(byDate, 1, 0);
    startGrid->addWidget(startText_, 1, 1);
    startGrid->addWidget(swap, 1, 2);
    third->addWidget(start);

    auto* colours = new QGroupBox(QStringLiteral("Colors"), this);
    auto* colourGrid = new QGridLayout(colours);
    colourGrid->addWidget(new QLabel(QStringLiteral("Cell Color"), colours), 0, 0);
    colourGrid->addWidget(new QLabel(QStringLiteral("Label Color"), colours), 1, 0);
    const char* names[4] = {"cellBkgr", "cellText", "labelBkgr", "labelText"};
    for (int which = 0; which < 4; ++which) {
        auto* button = new QPushButton(which % 2 == 0 ? QStringLiteral("Bkgr") : QStringLiteral("Text"), colours);
        button->setObjectName(QString::fromLatin1(names[which]));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, which] { chooseColour(which); });
        colourGrid->addWidget(button, which / 2, 1 + which % 2);
    }
    third->addWidget(colours);

    auto* commands = new QGridLayout;
    const std::pair<const char*, void (OptionsPageWidget::*)()> buttons[] = {
        {"Current Values", &OptionsPageWidget::loadCurrentValues},
        {"Stored Values", &OptionsPageWidget::loadStoredValues},
        {"THIS Session", &OptionsPageWidget::applyThisSession},
        {"Scrolling ...", &OptionsPageWidget::editScrolling},
    };
    int index = 0;
    for (const auto& [text, action] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::fromLatin1(text));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        commands->addWidget(button, index / 2, index % 2);
        ++index;
    }
    auto* all = new QPushButton(QStringLiteral("ALL sessions"), this);
    all->setObjectName(QStringLiteral("ALL sessions"));
    all->setAutoDefault(false);
    connect(all, &QPushButton::clicked, this, [this] { (void)applyAllSessions(); });
    commands->addWidget(all, 2, 0);
    auto* help = new QPushButton(this);
    help->setObjectName(QStringLiteral("help"));
    help->setAutoDefault(false);
    SetHelpButtonBitmap(*help);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("Options.htm")); });
    commands->addWidget(help, 2, 1, Qt::AlignRight);
    third->addLayout(commands);
    first->addStretch(1);
    second->addStretch(1);
    third->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
}

void OptionsPageWidget::initialize()
{
    loadCurrentValues();
}

void OptionsPageWidget::setActive()
{
    if (!StartDateText.empty())
        startTextValue_ = QString::fromStdString(StartDateText);
    else if (!DateList.empty())
        startTextValue_ = JulianDayField(InstantToTTJD(DateList.front()));
    if (StartRule < 0) {
        startMode_ = 1;
    } else {
        startMode_ = 0;
        startChoiceIndex_ = StartRule;
    }
    loadCurrentValues();
}

void OptionsPageWidget::loadValues(bool stored)
{
    auto pick = [stored](const PreferencePair<int>& pair) { return stored ? pair.stored : pair.current; };
    values_.coordinateForm = pick(CoordinateForm);
    values_.rateTimeUnit = pick(RateTimeUnit);
    values_.distanceUnit = pick(DistanceUnit);
    values_.rateDistanceUnit = pick(RateDistanceUnit);
    values_.groupBy = pick(GroupByName);
    values_.outputScale = pick(DateOutputType) / 2;
    values_.outputForm = pick(DateOutputType) % 2;
    values_.iersModel = stored ? StoredIersModelFlag : IersModelFlag;
    const int separator = pick(SeparatorChar);
    values_.separator = SeparatorIndex(separator);
    if (values_.separator < 0)
        separatorChar_ = separator;
    values_.lunarCorrection = pick(LunarEclipseCorrection);
    writeControls();
}

void OptionsPageWidget::loadCurrentValues()
{
    loadValues(false);
}

void OptionsPageWidget::loadStoredValues()
{
    loadValues(true);
}

void OptionsPageWidget::writeControls()
{
    const std::pair<const char*, int> radios[] = {
        {"coordinateForm", values_.coordinateForm}, {"rateTimeUnit", values_.rateTimeUnit},
        {"distanceUnit", values_.distanceUnit},     {"rateDistanceUnit", values_.rateDistanceUnit},
        {"groupBy", values_.groupBy},               {"iersModel", values_.iersModel ? 1 : 0},
        {"separator", values_.separator},           {"lunarCorrection", values_.lunarCorrection},
        {"startMode", startMode_},
    };
    for (const auto& [name, value] : radios) {
        QButtonGroup* g = group(name);
        if (QAbstractButton* button = g->button(value)) {
            button->setChecked(true);
        } else if (QAbstractButton* checked = g->checkedButton()) {
            // No radio for this value: none checked.
            g->setExclusive(false);
            checked->setChecked(false);
            g->setExclusive(true);
        }
    }
    outputScale_->setCurrentIndex(values_.outputScale);
    outputForm_->setCurrentIndex(values_.outputForm);
    startChoice_->setCurrentIndex(startChoiceIndex_ >= 0 && startChoiceIndex_ < startChoice_->count()
                                      ? startChoiceIndex_
                                      : 0);
    startText_->setText(startTextValue_);
}

void OptionsPageWidget::readControls()
{
    auto checked = [this](const char* name, int old) {
        const int id = group(name)->checkedId();
        return id < 0 ? old : id;
    };
    values_.coordinateForm = checked("coordinateForm", values_.coordinateForm);
    values_.rateTimeUnit = checked("rateTimeUnit", values_.rateTimeUnit);
    values_.distanceUnit = checked("distanceUnit", values_.distanceUnit);
    values_.rateDistanceUnit = checked("rateDistanceUnit", values_.rateDistanceUnit);
    values_.groupBy = checked("groupBy", values_.groupBy);
    values_.iersModel = checked("iersModel", values_.iersModel);
    values_.separator = group("separator")->checkedId();
    values_.lunarCorrection = checked("lunarCorrection", values_.lunarCorrection);
    startMode_ = checked("startMode", startMode_);
    values_.outputScale = outputScale_->currentIndex() < 0 ? 0 : outputScale_->currentIndex();
    values_.outputForm = outputForm_->currentIndex() < 0 ? 0 : outputForm_->currentIndex();
    startChoiceIndex_ = startChoice_->currentIndex();
    startTextValue_ = startText_->text();
}

void OptionsPageWidget::applyThisSession()
{
    readControls();
    DateOutputType.setThisSession(values_.outputScale * 2 + values_.outputForm);
    CoordinateForm.setThisSession(values_.coordinateForm);
    DistanceUnit.setThisSession(values_.distanceUnit);
    RateDistanceUnit.setThisSession(values_.rateDistanceUnit);
    RateTimeUnit.setThisSession(values_.rateTimeUnit);
    GroupByName.setThisSession(values_.groupBy);
    LunarEclipseCorrection.setThisSession(values_.lunarCorrection);
    IersModelFlag = values_.iersModel ? 1 : 0;
    SeparatorChar.setThisSession(SeparatorCharacter(values_.separator, separatorChar_));
}

bool OptionsPageWidget::applyAllSessions()
{
    readControls();
    if (const QString refusal = StartTextRefusal(startTextValue_); !refusal.isEmpty()) {
        Prompt().inform(refusal);
        return false;
    }
    StartRule = startMode_ == 1 ? -1 : startChoiceIndex_;
    const std::string text = startTextValue_.toStdString();
    if (IsPlainNumberText(text))
        StartDateText = text;
    else
        StartDateText = JulianDayField(InstantToJD(InstantFromText(text, TimeScaleTT))).toStdString();
    applyThisSession();
    for (PreferencePair<int>* pair : {&DateOutputType, &CoordinateForm, &DistanceUnit, &RateDistanceUnit,
                                      &RateTimeUnit, &GroupByName, &LunarEclipseCorrection, &SeparatorChar,
                                      &CellBackColour, &CellTextColour, &LabelBackColour, &LabelTextColour,
                                      &MouseDelay, &KeyDelay, &KeyMode, &BallisticMode})
        pair->stored = pair->current;
    StoredIersModelFlag = IersModelFlag;
    return true;
}

void OptionsPageWidget::swapStartText()
{
    readControls();
    const std::string text = startTextValue_.trimmed().toStdString();
    if (text.empty())
        return;
    if (const std::string refusal = DateOrJulianDayRefusal("Start date", text, TimeScaleTT);
        !refusal.empty()) {
        Prompt().inform(QString::fromStdString(refusal));
        return;
    }
    if (IsPlainNumberText(text)) {
        const Instant t = InstantFromJD(TimeScaleTT, LeadingNumber(text));
        startTextValue_ = QString::fromStdString(FormatDate("%Y/%M/%D %hms", t));
    } else {
        startTextValue_ = JulianDayField(InstantToJD(InstantFromText(text, TimeScaleTT)));
    }
    writeControls();
}

void OptionsPageWidget::chooseColour(int which)
{
    PreferencePair<int>* pairs[4] = {&CellBackColour, &CellTextColour, &LabelBackColour, &LabelTextColour};
    if (which < 0 || which > 3)
        return;
    QColorDialog dialog(FromColourRef(pairs[which]->current), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        pairs[which]->current = ToColourRef(dialog.selectedColor());
}

void OptionsPageWidget::editScrolling()
{
    ScrollingDialog dialog({MouseDelay.current, KeyDelay.current, KeyMode.current, BallisticMode.current}, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ScrollingValues values = dialog.values();
    MouseDelay.current = values.mouseDelay;
    KeyDelay.current = values.keyDelay;
    KeyMode.current = values.keyMode;
    BallisticMode.current = values.ballisticMode;
}

GeneralOptionsDialog::GeneralOptionsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("General options"));
    page_ = new OptionsPageWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    page_->ensureInitialized();
    page_->setActive();
}
