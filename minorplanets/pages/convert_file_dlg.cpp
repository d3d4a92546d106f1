#include "minorplanets/pages/convert_file_dlg.h"

#include "shell/frame/bitmap_buttons.h"
#include "shell/frame/help_topics.h"
#include "shell/pages/number_field.h"

#include "platform/user_prompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr std::uint32_t LimitFlags[ConvertFileDlg::FilterCount] = {
    ConvertClosestApproach,    ConvertOppositionMagnitude, ConvertDiameterAtMost,     ConvertDiameterAtLeast,
    ConvertAxisAtMost,         ConvertAxisAtLeast,         ConvertEccentricityAtMost, ConvertEccentricityAtLeast,
    ConvertInclinationAtMost,  ConvertInclinationAtLeast,  ConvertPerihelionAtMost,   ConvertPerihelionAtLeast,
    ConvertAphelionAtMost,     ConvertAphelionAtLeast,     ConvertPeriodAtMost,       ConvertPeriodAtLeast,
};

// Captions of the rows with a lower and an upper bound, limits 2 to 15.
constexpr const char* RangeCaptions[] = {
    "Diameter (km)",
    "a, semimajor axis",
    "e, eccentricity",
    "abs(i), inclination (\u00b0)",
    "q, perihelion distance",
    "Q, aphelion distance",
    "P(years), period",
};

constexpr double ClosestApproachStart = 0.3;

} // namespace

ConvertFileDlg::ConvertFileDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConvertFileDlg"));
    setWindowTitle(QStringLiteral("Convert a file from ..."));

    auto* formatGroup = new QGroupBox(QStringLiteral("Input Format"), this);
    auto* formatLayout = new QVBoxLayout(formatGroup);
    auto* formatButtons = new QButtonGroup(this);
    const char* formatNames[] = {"ASTORB", "Pos/Vel", "Elements"};
    for (int f = 0; f < 3; ++f) {
        auto* radio = new QRadioButton(QString::fromLatin1(formatNames[f]), formatGroup);
        formatButtons->addButton(radio, f);
        formatLayout->addWidget(radio);
        formats_[static_cast<std::size_t>(f)] = radio;
    }
    formats_[0]->setChecked(true);

    numberedOnly_ = new QCheckBox(QStringLiteral("Numbered bodies only"), this);
    exclude_ = new QCheckBox(QStringLiteral("Excude Ceres/Pallas/Juno/Vesta"), this);
    exclude_->setChecked(true);
    fromList_ = new QCheckBox(QStringLiteral("From a list"), this);
    auto* selection = new QVBoxLayout;
    for (QCheckBox* box : {numberedOnly_, exclude_, fromList_})
        selection->addWidget(box);
    selection->addStretch();

    for (int index = 0; index < FilterCount; ++index) {
        filterBoxes_[static_cast<std::size_t>(index)] = new QCheckBox(this);
        auto* edit = new QLineEdit(QStringLiteral("0"), this);
        edit->setMaximumWidth(90);
        limitEdits_[static_cast<std::size_t>(index)] = edit;
    }
    filterBoxes_[0]->setText(QStringLiteral("Closest approach (AU)"));
    filterBoxes_[1]->setText(QStringLiteral("Magnitude at Opposition"));
    limitEdits_[0]->setText(NumberFieldText(ClosestApproachStart));

    auto* filters = new QGridLayout;
    for (int row = 0; row < 2; ++row) {
        filters->addWidget(filterBoxes_[static_cast<std::size_t>(row)], row, 0);
        filters->addWidget(limitEdits_[static_cast<std::size_t>(row)], row, 2);
    }
    const int headingRow = 2;
    filters->addWidget(new QLabel(QStringLiteral("LESS|EQUAL "), this), headingRow, 1, 1, 2);
    filters->addWidget(new QLabel(QStringLiteral("GREATER|EQUAL"), this), headingRow, 3, 1, 2);
    for (int range = 0; range < 7; ++range) {
        const int row = headingRow + 1 + range;
        const auto atMost = static_cast<std::size_t>(2 + 2 * range);
        filters->addWidget(new QLabel(QString::fromUtf8(RangeCaptions[range]), this), row, 0);
        filters->addWidget(filterBoxes_[atMost], row, 1);
        filters->addWidget(limitEdits_[atMost], row, 2);
        filters->addWidget(filterBoxes_[atMost + 1], row, 3);
        filters->addWidget(limitEdits_[atMost + 1], row, 4);
    }

    auto* help = new QPushButton(this);
    help->setObjectName(QStringLiteral("help"));
    help->setAutoDefault(false);
    SetButtonBitmap(*help, HelpBitmap());
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("_convert.htm")); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ConvertFileDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ConvertFileDlg::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(formatGroup);
    top->addLayout(selection);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help, 0, Qt::AlignLeft);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(filters);
    layout->addLayout(bottom);
}

QRadioButton* ConvertFileDlg::formatButton(CatalogueFormat format) const
{
    return formats_[static_cast<std::size_t>(format)];
}

void ConvertFileDlg::accept()
{
    ConvertFileChoices chosen;
    for (int index = 0; index < FilterCount; ++index) {
        QLineEdit* edit = limitEdits_[static_cast<std::size_t>(index)];
        double limit = 0.0;
        if (!ReadNumberField(edit->text(), limit)) {
            Prompt().inform(QStringLiteral("Please enter a number."));
            edit->setFocus();
            edit->selectAll();
            return;
        }
        if (filterBoxes_[static_cast<std::size_t>(index)]->isChecked()) {
            chosen.flags |= LimitFlags[index];
            chosen.limits[static_cast<std::size_t>(index)] = limit;
        }
    }
    for (int f = 0; f < 3; ++f)
        if (formats_[static_cast<std::size_t>(f)]->isChecked())
            chosen.format = static_cast<CatalogueFormat>(f);
    if (numberedOnly_->isChecked())
        chosen.flags |= ConvertNumberedOnly;
    chosen.excludeFirstFour = exclude_->isChecked();
    chosen.fromList = fromList_->isChecked();
    choices_ = chosen;
    QDialog::accept();
}
