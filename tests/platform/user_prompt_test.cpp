// Messages with tab-separated columns, as the Easter dates are shown.
#include "platform/user_prompt.h"

#include <gtest/gtest.h>

TEST(TabbedText, LinesBecomeRowsAndTabsCells)
{
    const QString table = TabbedTextAsTable("Easter\nApril 11, 2004\tMarch 27, 2005\t\nA<B\n");
    const QString cell = "<td style=\"white-space:pre; padding-right:12px\">%1</td>";
    EXPECT_EQ(table, "<table cellspacing=\"0\" cellpadding=\"0\">"
                     "<tr>" + cell.arg("Easter") + "</tr>"
                     "<tr>" + cell.arg("April 11, 2004") + cell.arg("March 27, 2005") + "</tr>"
                     "<tr>" + cell.arg("A&lt;B") + "</tr>"
                     "</table>");
}
