// GoogleTest checks of the rows a recording worksheet writer kept.
#pragma once

#include "tests/support/recording_worksheet_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// The first `rows` rows of `sheet` hold, text for text, those of `expected`:
// what a cancelled table kept against the shorter or the whole table it
// stopped in. `label` leads each failure's row number.
inline void ExpectSameRowTexts(const RecordingWorksheetWriter& sheet, const RecordingWorksheetWriter& expected,
                               int rows, const std::string& label = {})
{
    for (int row = 0; row < rows; ++row)
        EXPECT_EQ(sheet.RowTexts(row), expected.RowTexts(row)) << label << row;
}

} // namespace testing_support
