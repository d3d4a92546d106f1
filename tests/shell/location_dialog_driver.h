// Picks a line of the "Cities" or "Observatories" tree as a user does: the
// first item whose text begins with `start` made current, then "Display".
#pragma once

#include "shell/pages/location_dialog.h"

#include "tests/shell/modal_driver.h"

#include <QTest>
#include <QTreeWidget>

namespace test_modal {

inline void ChooseLine(LocationDialog& dialog, const QString& start)
{
    const auto items = dialog.tree()->findItems(start, Qt::MatchStartsWith | Qt::MatchRecursive);
    QVERIFY2(!items.isEmpty(), qPrintable(start));
    dialog.tree()->setCurrentItem(items.front());
    Click(dialog, "Display");
}

} // namespace test_modal
