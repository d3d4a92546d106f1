// "One or more Planets": the rows shown selected, a double click selecting
// all eight, OK replacing the selection in list order, Cancel keeping it.
#include "ephemeris/pages/planet_list_dialog.h"

#include "tests/ephemeris/pages/press_button.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <vector>

class PlanetListDialogTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheEightPlanetsWithTheSelectionShown()
    {
        std::vector<BodyId> selection = {900, 100, 500};
        PlanetListDlg dialog(selection);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("One or more Planets"));
        QListWidget& list = *dialog.list();
        QCOMPARE(list.count(), 8);
        const QStringList names = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
        for (int row = 0; row < 8; ++row) {
            QCOMPARE(list.item(row)->text(), names[row]);
            QCOMPARE(list.item(row)->isSelected(), row == 0 || row == 3 || row == 7);
        }
        // OK gives list order.
        list.item(2)->setSelected(true);
        Press(dialog, "OK");
        QCOMPARE(selection, (std::vector<BodyId>{100, 400, 500, 900}));
    }

    void doubleClickSelectsAll()
    {
        std::vector<BodyId> selection;
        PlanetListDlg dialog(selection);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget& list = *dialog.list();
        const QPoint point = list.visualItemRect(list.item(4)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(list.selectedItems().size(), 1);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, point, list.viewport()->mapToGlobal(point),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &doubleClick);
        QCOMPARE(list.selectedItems().size(), 8);
        Press(dialog, "OK");
        QCOMPARE(selection, (std::vector<BodyId>{100, 200, 400, 500, 600, 700, 800, 900}));
    }

    void cancelKeepsTheSelection()
    {
        std::vector<BodyId> selection = {600};
        PlanetListDlg dialog(selection);
        dialog.list()->item(0)->setSelected(true);
        dialog.list()->item(5)->setSelected(false);
        Press(dialog, "Cancel");
        QCOMPARE(selection, (std::vector<BodyId>{600}));
        // Nothing selected and OK: an empty selection.
        PlanetListDlg second(selection);
        second.list()->item(4)->setSelected(false);
        Press(second, "OK");
        QVERIFY(selection.empty());
    }
};

QTEST_MAIN(PlanetListDialogTest)
#include "planet_list_dialog_qtest.moc"
