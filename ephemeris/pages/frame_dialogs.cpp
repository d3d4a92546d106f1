#include "ephemeris/pages/frame_dialogs.h"

#include "ephemeris/pages/body_chooser.h"

#include "shell/pages/page_buttons.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace {

QGroupBox* RadioGroup(const QString& title, const QStringList& captions, QButtonGroup*& group, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(captions[i], box);
        radio->setObjectName(captions[i].simplified());
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    return box;
}

QStringList PlaneCaptions(PlaneSet planes)
{
    QStringList captions{QStringLiteral("Equator"), QStringLiteral("Ecliptic")};
    if (planes == PlaneSet::EquatorEclipticHorizonTangential)
        captions << QStringLiteral("Local horizon");
    if (planes != PlaneSet::EquatorEcliptic)
        captions << QStringLiteral("Tangential (satellites)");
    return captions;
}

void Check(QButtonGroup* group, int id)
{
    if (!group)
        return;
    QAbstractButton* button = group->button(id);
    if (!button)
        button = group->button(0);
    if (button)
        button->setChecked(true);
}

int Checked(const QButtonGroup* group)
{
    return group && group->checkedId() >= 0 ? group->checkedId() : 0;
}

} // namespace

FrameDialog::FrameDialog(const QString& title, PlaneSet planes, bool withAberration, const QString& helpTopic,
                         QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setObjectName(title);
    auto* layout = new QVBoxLayout(this);
    if (withAberration) {
        layout->addWidget(RadioGroup(QStringLiteral("Aberration corrections"),
                                     {QStringLiteral("none                     (geometric)"),
                                      QStringLiteral("light-time only  (astrometric)"),
                                      QStringLiteral("full                            (apparent)")},
                                     aberration_, this));
    }
    layout->addWidget(RadioGroup(QStringLiteral("Reference Plane"), PlaneCaptions(planes), plane_, this));
    layout->addWidget(RadioGroup(QStringLiteral("Axes Tilt"),
                                 {QStringLiteral("none                               (J2000)"),
                                  QStringLiteral("Precession to date    (mean)"),
                                  QStringLiteral("Precession + nutation   (true)")},
                                 axes_, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buttons);
    if (!helpTopic.isEmpty())
        bottom->addWidget(HelpTopicButton(helpTopic, this));
    layout->addLayout(bottom);
    setRadios({});
}

void FrameDialog::setRadios(const FrameRadios& radios)
{
    Check(aberration_, radios.aberration);
    Check(plane_, radios.plane);
    Check(axes_, radios.axes);
}

FrameRadios FrameDialog::radios() const
{
    return {Checked(aberration_), Checked(plane_), Checked(axes_)};
}

std::optional<FrameRadios> FrameDialog::Run(const QString& title, PlaneSet planes, bool withAberration,
                                            const QString& helpTopic, FrameRadios start, QWidget* parent)
{
    FrameDialog dialog(title, planes, withAberration, helpTopic, parent);
    dialog.setRadios(start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.radios();
}

TopocentricDataDialog::TopocentricDataDialog(const FrameCode& copy, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Topocentric data"));
    setObjectName(QStringLiteral("Topocentric data"));
    outcome_.copy = copy;
    auto* layout = new QVBoxLayout(this);
    QPushButton* coordinates = CommandButton(QStringLiteral("Coordinates"), this);
    QPushButton* riseSet = CommandButton(QStringLiteral("Rising, Transit, Setting"), this);
    QPushButton* navigation = CommandButton(QStringLiteral("Navigation Data"), this);
    QPushButton* cancel = CommandButton(QStringLiteral("Cancel"), this);
    for (QPushButton* button : {coordinates, riseSet, navigation})
        layout->addWidget(button);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cancel);
    bottom->addWidget(HelpTopicButton(QStringLiteral("Topocentric.htm"), this));
    layout->addLayout(bottom);
    connect(coordinates, &QPushButton::clicked, this, [this] { choose(TopocentricOutcome::Coordinates); });
    connect(riseSet, &QPushButton::clicked, this, [this] { choose(TopocentricOutcome::RiseSet); });
    connect(navigation, &QPushButton::clicked, this, [this] { choose(TopocentricOutcome::Navigation); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TopocentricDataDialog::choose(TopocentricOutcome::Choice choice)
{
    outcome_.choice = choice;
    if (choice == TopocentricOutcome::Coordinates) {
        // Confirmed whether the frame dialog was or not.
        ApplyTopocentricFrame(outcome_.copy,
                              FrameDialog::Run(QStringLiteral("Topocentric Frame"),
                                               PlaneSet::EquatorEclipticHorizonTangential, true,
                                               QStringLiteral("_convert.htm"),
                                               TopocentricFrameStart(outcome_.copy), this));
    }
    accept();
}

std::optional<BodyId> WindowFrameDialogs::pickCentre()
{
    const std::optional<BodyChoice> picked =
        Bodies().chooseBodies(parent_, QStringLiteral("Center Selection"), false, {});
    if (!picked || picked->bodies.empty())
        return std::nullopt;
    return picked->bodies.front();
}

std::optional<FrameRadios> WindowFrameDialogs::referenceFrame(FrameRadios start)
{
    return FrameDialog::Run(QStringLiteral("Reference Frame"), PlaneSet::EquatorEcliptic, true, {}, start, parent_);
}

std::optional<FrameRadios> WindowFrameDialogs::heliocentricFrame(FrameRadios start)
{
    return FrameDialog::Run(QStringLiteral("Heliocentric Frame"), PlaneSet::EquatorEcliptic, false, {}, start,
                            parent_);
}

std::optional<FrameRadios> WindowFrameDialogs::geocentricFrame(FrameRadios start)
{
    return FrameDialog::Run(QStringLiteral("Geocentric frame"), PlaneSet::EquatorEclipticTangential, true, {},
                            start, parent_);
}

TopocentricOutcome WindowFrameDialogs::topocentricData(const FrameCode& copy)
{
    TopocentricDataDialog dialog(copy, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.outcome();
}

CoordinatesDlg::CoordinatesDlg(BodyId centre, const FrameCode& code, FrameDialogs& dialogs, QWidget* parent)
    : QDialog(parent), choice_(centre, code), dialogs_(dialogs)
{
    setWindowTitle(QStringLiteral("Coordinates"));
    setObjectName(QStringLiteral("Coordinates"));
    auto* layout = new QVBoxLayout(this);
    struct Entry {
        const char* text;
        std::function<bool(CoordinatesChoice&, FrameDialogs&)> act;
    };
    const Entry entries[] = {
        {"General coordinates ...", [](CoordinatesChoice& c, FrameDialogs& d) { return c.generalCoordinates(d); }},
        {"Heliocentric Data ...", [](CoordinatesChoice& c, FrameDialogs& d) { return c.heliocentricData(d); }},
        {"Geocentric Data ...", [](CoordinatesChoice& c, FrameDialogs& d) { return c.geocentricData(d); }},
        {"Topocentric Data ...", [](CoordinatesChoice& c, FrameDialogs& d) { return c.topocentricData(d); }},
        {"Orbital elements J2000", [](CoordinatesChoice& c, FrameDialogs&) { return c.elementsJ2000(); }},
        {"Orbital elements Date", [](CoordinatesChoice& c, FrameDialogs&) { return c.elementsOfDate(); }},
    };
    for (const Entry& entry : entries) {
        QPushButton* button = CommandButton(QString::fromLatin1(entry.text), this);
        layout->addWidget(button);
        auto act = entry.act;
        connect(button, &QPushButton::clicked, this, [this, act] { this->act(act(choice_, dialogs_)); });
    }
    auto* bottom = new QHBoxLayout;
    QPushButton* cancel = CommandButton(QStringLiteral("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(cancel);
    bottom->addWidget(HelpTopicButton(QStringLiteral("Coordinates.htm"), this));
    layout->addLayout(bottom);
}

void CoordinatesDlg::act(bool closes)
{
    if (closes)
        accept();
}
