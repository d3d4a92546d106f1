// "Convert data": the dialogs that set up a catalogue conversion (format
// and filters, separator, list of bodies, source and target files) and the
// conversion itself under the wait cursor with its progress in a window.
#pragma once

#include "minorplanets/conversion/catalogue_conversion.h"

#include <optional>
#include <string>

class QWidget;

inline constexpr const char* OpenDataSourceTitle = "Open Data Source";
inline constexpr const char* SaveConvertedDataTitle = "Save Converted Data";
inline constexpr const char* DataSourceFilter = "Data Files (*.dat *.txt *.csv);;All Files (*)";
inline constexpr const char* ConvertedDataFilter = "Binary files (*.bin *.dat)";

struct ConversionRequest {
    std::string source;  // the catalogue (a local file name)
    std::string target;  // the minor-planet file to write
    ConversionOptions options;
};

// Asks for everything a conversion needs: "Convert a file from ...", the
// separator for the separated formats, the list when "From a list" is
// ticked (its OK limits the conversion to ConversionAsteroidList), then
// the source ("Open Data Source") and the target ("Save Converted Data",
// starting from the source's name with ".bin" in its folder). Nothing when
// the user cancelled the first dialog or a file choice.
std::optional<ConversionRequest> RunConvertDialogs(QWidget* parent);

struct ConversionRun {
    int converted = 0;  // bodies written; 0 when none or on failure
    ConversionSummary summary;
    // Processor time of the conversion, only when "Timings" is on.
    std::optional<double> milliseconds;
};

// Converts under the wait cursor; a catalogue that takes a while shows its
// progress in a window, and the windows keep repainting. The outcome's
// messages are told by the conversion itself; the closing question
// (ConversionDoneMessage) is the caller's.
ConversionRun ConvertWithProgress(QWidget* parent, const ConversionRequest& request);
