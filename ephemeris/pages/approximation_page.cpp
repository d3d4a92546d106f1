#include "ephemeris/pages/approximation_page.h"

#include "ephemeris/approximation/approximation_graphs.h"
#include "ephemeris/positions/frame_choice.h"
#include "ephemeris/pages/frame_dialogs.h"
#include "ephemeris/pages/minor_planet_items.h"

#include "core/time/julian_day.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/run_progress.h"
#include "shell/frame/wait_cursor.h"
#include "shell/graph/graph_curves.h"
#include "shell/graph/graphics_window.h"
#include "shell/pages/number_field.h"
#include "shell/pages/page_buttons.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/when_dates.h"
#include "shell/worksheet/worksheet_source.h"
#include "platform/user_prompt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace {

const std::pair<const char*, BodyId> FixedBodies[] = {
    {"Sun", SunId},         {"Barycenter", BarycentreId}, {"Mercury", MercuryId}, {"Venus", VenusId},
    {"Earth", EarthId},     {"Moon", MoonId},             {"EMB", EarthMoonBarycentreId}, {"Mars", MarsId},
    {"Jupiter", JupiterId}, {"Saturn", SaturnId},         {"Uranus", UranusId},   {"Neptune", NeptuneId},
    {"Pluto", PlutoId},     {"1 Ceres", CeresId},         {"2 Pallas", PallasId}, {"3 Juno", JunoId},
    {"4 Vesta", VestaId},
};

constexpr const char* ColourKey[2] = {"blue", "red"};

QSpinBox* Spin(int low, int high, int value, int step, QWidget* parent, const QString& name)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(low, high);
    spin->setValue(value);
    spin->setSingleStep(step);
    spin->setObjectName(name);
    return spin;
}

QPushButton* Command(const QString& text, const QString& name, QWidget* parent)
{
    QPushButton* button = CommandButton(text, parent);
    button->setObjectName(name);
    return button;
}

// A worksheet taken when a command has something to write.
std::function<WorksheetWriter&()> WorksheetOpener(WorksheetWriter*& opened)
{
    return [&opened]() -> WorksheetWriter& {
        opened = &NewWorksheetWriter();
        opened->BeginComputation();
        return *opened;
    };
}

void ShowGraph(const char* title = nullptr)
{
    if (title && GraphFrame)
        GraphFrame->setWindowTitle(QString::fromLatin1(title));
    PresentGraph();
}

} // namespace

ApproximationPage::ApproximationPage(QWidget* parent)
    : SettingsPage(QStringLiteral("5-Approximation"), parent)
{
    setObjectName(QStringLiteral("approximationPage"));
    buildControls();
}

QWidget* ApproximationPage::buildColour(int colour)
{
    const QString key = QString::fromLatin1(ColourKey[colour]);
    auto* box = new QGroupBox(colour == BlueColour ? QStringLiteral("Blue") : QStringLiteral("Red"), this);
    auto* grid = new QGridLayout(box);
    ColourControls& c = colours_[colour];
    // Coefficient counts step within 4..30; 0 may be typed (a fit of nothing).
    c.coefficients = Spin(0, 30, 10, 1, box, key + "Coefficients");
    c.testTerms = Spin(0, 30, 10, 1, box, key + "TestTerms");
    c.testPoints = Spin(1, 100000, 10, 1, box, key + "TestPoints");
    c.graphPoints = Spin(1, 100000, 100, 20, box, key + "GraphPoints");
    c.column = Spin(1, 3, 1, 1, box, key + "Column");
    grid->addWidget(new QLabel(QStringLiteral("Coefficients"), box), 0, 0);
    grid->addWidget(c.coefficients, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Terms for tests"), box), 1, 0);
    grid->addWidget(c.testTerms, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Test points"), box), 2, 0);
    grid->addWidget(c.testPoints, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Graph points"), box), 3, 0);
    grid->addWidget(c.graphPoints, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Column"), box), 4, 0);
    grid->addWidget(c.column, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("With (1) approximated (2) computed values,"), box), 5, 0, 1, 2);
    c.values = new QButtonGroup(box);
    auto* approximated = new QRadioButton(QStringLiteral("(1)"), box);
    auto* computed = new QRadioButton(QStringLiteral("(2)"), box);
    approximated->setObjectName(key + "Approximated");
    computed->setObjectName(key + "Computed");
    c.values->addButton(approximated, 0);
    c.values->addButton(computed, 1);
    approximated->setChecked(true);
    auto* radios = new QHBoxLayout;
    radios->addWidget(approximated);
    radios->addWidget(computed);
    grid->addLayout(radios, 6, 0, 1, 2);

    QPushButton* compute = Command(QStringLiteral("Compute"), key + "Compute", box);
    QPushButton* test = Command(QStringLiteral("Test"), key + "Test", box);
    QPushButton* evaluate = Command(QStringLiteral("Evaluate"), key + "Evaluate", box);
    QPushButton* graphTest = Command(QStringLiteral("Graph Test"), key + "GraphTest", box);
    QPushButton* draw = Command(QStringLiteral("Draw"), key + "Draw", box);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {compute, test, evaluate, graphTest, draw})
        buttons->addWidget(b);
    grid->addLayout(buttons, 7, 0, 1, 2);
    connect(compute, &QPushButton::clicked, this, [this, colour] { computeApproximation(colour); });
    connect(test, &QPushButton::clicked, this, [this, colour] { testApproximation(colour, true); });
    connect(evaluate, &QPushButton::clicked, this, [this, colour] { testApproximation(colour, false); });
    connect(graphTest, &QPushButton::clicked, this, [this, colour] { graphApproximationTest(colour); });
    connect(draw, &QPushButton::clicked, this, [this, colour] { drawApproximation(colour); });
    return box;
}

void ApproximationPage::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    target_ = new QComboBox(this);
    target_->setObjectName(QStringLiteral("target"));
    centre_ = new QComboBox(this);
    centre_->setObjectName(QStringLiteral("centre"));
    top->addWidget(new QLabel(QStringLiteral("Body"), this), 0, 0);
    top->addWidget(target_, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Center"), this), 0, 2);
    top->addWidget(centre_, 0, 3);

    QPushButton* frame = Command(QStringLiteral("Reference Frame"), QStringLiteral("Reference Frame"), this);
    frameText_ = new QLineEdit(this);
    frameText_->setObjectName(QStringLiteral("frameText"));
    frameText_->setReadOnly(true);
    top->addWidget(frame, 1, 0);
    top->addWidget(frameText_, 1, 1, 1, 3);

    startText_ = new QLineEdit(this);
    startText_->setObjectName(QStringLiteral("startText"));
    scale_ = new QComboBox(this);
    scale_->setObjectName(QStringLiteral("scale"));
    scale_->addItems({QStringLiteral("TT"), QStringLiteral("UT")});
    QPushButton* swap = Command(QStringLiteral("<<>>"), QStringLiteral("<<>>"), this);
    top->addWidget(new QLabel(QStringLiteral("Start"), this), 2, 0);
    top->addWidget(startText_, 2, 1);
    top->addWidget(scale_, 2, 2);
    top->addWidget(swap, 2, 3);

    span_ = new QLineEdit(this);
    span_->setObjectName(QStringLiteral("span"));
    coordinateType_ = new QComboBox(this);
    coordinateType_->setObjectName(QStringLiteral("coordinateType"));
    coordinateType_->addItems({QStringLiteral("XYZ"), QStringLiteral("rd,rd,AU"), QStringLiteral("deg,deg,AU"),
                               QStringLiteral("hr,deg,AU"), QStringLiteral("sin,deg,AU")});
    top->addWidget(new QLabel(QStringLiteral("Days"), this), 3, 0);
    top->addWidget(span_, 3, 1);
    top->addWidget(new QLabel(QStringLiteral("Coordinates"), this), 3, 2);
    top->addWidget(coordinateType_, 3, 3);
    layout->addLayout(top);

    auto* colours = new QHBoxLayout;
    colours->addWidget(buildColour(BlueColour));
    colours->addWidget(buildColour(RedColour));
    layout->addLayout(colours);

    auto* bottom = new QHBoxLayout;
    QPushButton* both = Command(QStringLiteral("Draw Both"), QStringLiteral("drawBoth"), this);
    QPushButton* separation = Command(QStringLiteral("Separation"), QStringLiteral("drawSeparation"), this);
    QPushButton* help = HelpTopicButton(QStringLiteral("Approximations.htm"), this);
    bottom->addWidget(both);
    bottom->addWidget(separation);
    bottom->addStretch();
    bottom->addWidget(help);
    layout->addLayout(bottom);
    layout->addStretch();

    connect(frame, &QPushButton::clicked, this, &ApproximationPage::chooseReferenceFrame);
    connect(swap, &QPushButton::clicked, this, &ApproximationPage::switchStartText);
    connect(both, &QPushButton::clicked, this, &ApproximationPage::drawBoth);
    connect(separation, &QPushButton::clicked, this, &ApproximationPage::drawSeparation);
}

void ApproximationPage::fillBodyCombos()
{
    for (QComboBox* combo : {target_, centre_}) {
        combo->clear();
        for (const auto& [text, id] : FixedBodies)
            combo->addItem(QString::fromLatin1(text), id);
        AddLoadedMinorPlanetItems(*combo);
    }
    target_->setCurrentIndex(0);
    centre_->setCurrentIndex(4);
}

void ApproximationPage::initialize()
{
    fillBodyCombos();
    const Instant start = DateList.empty() ? StartInstant : DateList.front();
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", InstantToJD(start));
    state_.startText = text;
    state_.scaleIndex = (DateOutputType.current >> 1) & 3;
    if (state_.scaleIndex > 1)
        state_.scaleIndex = 0;
    state_.approximationReady = 0;
    std::copy_n("0000", 4, state_.frameCode);
    state_.frameText = ApproximationFrameText(state_.frameCode);
    writeControls();
}

void ApproximationPage::readControls()
{
    state_.target = target_->currentData().toInt();
    state_.centre = centre_->currentData().toInt();
    state_.targetName = target_->currentText().toStdString();
    state_.centreName = centre_->currentText().toStdString();
    state_.startText = startText_->text().toStdString();
    state_.scaleIndex = std::max(0, scale_->currentIndex());
    double span = 0.0;
    if (ReadNumberField(span_->text(), span))
        state_.spanDays = span;
    state_.coordinateType = std::max(0, coordinateType_->currentIndex());
    for (int colour : {BlueColour, RedColour}) {
        ApproximationColour& c = state_.colours[static_cast<std::size_t>(colour)];
        const ColourControls& controls = colours_[colour];
        c.coefficients = controls.coefficients->value();
        c.testTerms = controls.testTerms->value();
        c.testPoints = controls.testPoints->value();
        c.graphPoints = controls.graphPoints->value();
        c.column = controls.column->value();
        c.withComputed = controls.values->checkedId() == 1;
    }
}

void ApproximationPage::writeControls()
{
    frameText_->setText(QString::fromStdString(state_.frameText));
    startText_->setText(QString::fromStdString(state_.startText));
    scale_->setCurrentIndex(state_.scaleIndex);
    span_->setText(NumberFieldText(state_.spanDays));
    coordinateType_->setCurrentIndex(state_.coordinateType);
    for (int colour : {BlueColour, RedColour}) {
        const ApproximationColour& c = state_.colours[static_cast<std::size_t>(colour)];
        const ColourControls& controls = colours_[colour];
        controls.coefficients->setValue(c.coefficients);
        controls.testTerms->setValue(c.testTerms);
        controls.testPoints->setValue(c.testPoints);
        controls.graphPoints->setValue(c.graphPoints);
        controls.column->setValue(c.column);
        controls.values->button(c.withComputed ? 1 : 0)->setChecked(true);
    }
}

ApproximationPrompts ApproximationPage::prompts() const
{
    ApproximationPrompts p;
    p.askYesNo = [](const char* question) { return Prompt().askYesNo(QString::fromLatin1(question)); };
    p.inform = [](const char* message) { Prompt().inform(QString::fromLatin1(message)); };
    return p;
}

void ApproximationPage::computeApproximation(int colour)
{
    readControls();
    WorksheetWriter* sheet = nullptr;
    const bool written = ComputeApproximation(state_, colour, prompts(), WorksheetOpener(sheet));
    writeControls();
    if (sheet && written)
        sheet->EndComputation(false);
}

void ApproximationPage::testApproximation(int colour, bool test)
{
    readControls();
    WorksheetWriter* sheet = nullptr;
    const bool written = TestApproximation(state_, colour, test, prompts(), WorksheetOpener(sheet));
    writeControls();
    if (sheet && written)
        sheet->EndComputation(false);
}

void ApproximationPage::drawGraph(
    const char* title,
    const std::function<bool(GraphCurveState&, const std::function<bool(int, int)>&)>& draw)
{
    WaitCursor wait;
    // The curves are sampled apart: a cancelled drawing leaves the graph as
    // it was.
    GraphCurveState drawn = GraphCurves;
    RunProgress progress(window(), QStringLiteral("Computing the graph ..."), RunProgress::Cancel::Offered);
    const bool shown = draw(drawn, [&progress](int done, int points) {
        progress.Step(done, points);
        return !progress.Cancelled();
    });
    if (!shown || progress.Cancelled())
        return;
    GraphCurves = std::move(drawn);
    ShowGraph(title);
}

void ApproximationPage::graphApproximationTest(int colour)
{
    readControls();
    drawGraph(ApproximationErrorTitle, [&](GraphCurveState& curves, const SampleGoesOn& goesOn) {
        return GraphApproximationTest(state_, colour, curves, prompts(), ApproximationDebugFile, goesOn);
    });
}

void ApproximationPage::drawApproximation(int colour)
{
    readControls();
    drawGraph(nullptr, [&](GraphCurveState& curves, const SampleGoesOn& goesOn) {
        return DrawApproximation(state_, colour, curves, prompts(), goesOn);
    });
    writeControls();
}

void ApproximationPage::drawBoth()
{
    readControls();
    drawGraph(nullptr, [&](GraphCurveState& curves, const SampleGoesOn& goesOn) {
        return DrawBothApproximations(state_, curves, goesOn);
    });
    writeControls();
}

void ApproximationPage::drawSeparation()
{
    readControls();
    drawGraph(nullptr, [&](GraphCurveState& curves, const SampleGoesOn& goesOn) {
        return DrawApproximationSeparation(state_, curves, goesOn);
    });
}

void ApproximationPage::chooseReferenceFrame()
{
    readControls();
    const FrameCode code = MakeFrameCode(std::string(state_.frameCode, 4));
    WindowFrameDialogs dialogs(this);
    const std::optional<FrameRadios> chosen = dialogs.referenceFrame(RadiosOfCode(code, PlaneSet::EquatorEcliptic));
    if (!chosen)
        return;
    state_.frameCode[0] = '0';
    state_.frameCode[1] = PlaneLetter(PlaneSet::EquatorEcliptic, chosen->plane) == 'E' ? 'E' : '0';
    state_.frameCode[2] = AxesLetter(chosen->axes);
    state_.frameCode[3] = AberrationLetter(chosen->aberration);
    state_.frameText = ApproximationFrameText(state_.frameCode);
    writeControls();
}

void ApproximationPage::switchStartText()
{
    readControls();
    state_.startText = SwitchStartText(state_.startText, state_.scaleIndex);
    writeControls();
}

void InstallApproximationPage(SelectionSheetWidget& sheet)
{
    sheet.setPage(PageIndexApproximation, new ApproximationPage);
}
