// "Convert a file from ...": the input format of a catalogue and the
// filters that choose which of its bodies are converted.
#pragma once

#include "minorplanets/conversion/catalogue_records.h"
#include "minorplanets/conversion/conversion_filters.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// What the dialog gives on OK.
struct ConvertFileChoices {
    CatalogueFormat format = CatalogueFormat::Astorb;
    // ConversionFlag bits of the ticked boxes (never ConvertFromList).
    std::uint32_t flags = 0;
    // The limits of the ticked boxes; the others are 0.
    ConversionLimits limits{};
    bool excludeFirstFour = true;
    bool fromList = false;  // the list dialog is to be asked next
};

class ConvertFileDlg : public QDialog {
    Q_OBJECT
public:
    explicit ConvertFileDlg(QWidget* parent = nullptr);

    // One check box and its limit field per filter, indexed as the limits.
    static constexpr int FilterCount = 16;

    const ConvertFileChoices& choices() const { return choices_; }

    QRadioButton* formatButton(CatalogueFormat format) const;
    QCheckBox* numberedOnlyBox() const { return numberedOnly_; }
    QCheckBox* excludeBox() const { return exclude_; }
    QCheckBox* fromListBox() const { return fromList_; }
    QCheckBox* filterBox(int index) const { return filterBoxes_[static_cast<std::size_t>(index)]; }
    QLineEdit* limitEdit(int index) const { return limitEdits_[static_cast<std::size_t>(index)]; }

    // Reads the fields; a limit that is not a number is refused with a
    // message and the dialog stays open.
    void accept() override;

private:
    std::array<QRadioButton*, 3> formats_{};
    QCheckBox* numberedOnly_ = nullptr;
    QCheckBox* exclude_ = nullptr;
    QCheckBox* fromList_ = nullptr;
    std::array<QCheckBox*, FilterCount> filterBoxes_{};
    std::array<QLineEdit*, FilterCount> limitEdits_{};
    ConvertFileChoices choices_;
};
