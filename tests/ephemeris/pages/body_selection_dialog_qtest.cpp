// The "Body Selection" dialog and its tree driven with mouse and key events
// as the user gives them: target and centre selection, the rubber band with
// Escape and Ctrl, collapsing, Shift+Down, Reset, and a picture of the tree.
#include "ephemeris/pages/body_selection_dialog.h"
#include "ephemeris/pages/body_selection_tree.h"

#include "tests/ephemeris/pages/press_button.h"

#include "core/bodies/minor_planet_names.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <string>
#include <vector>

namespace {

class TwoMinorPlanets : public MinorPlanetNameProvider {
public:
    int Count() const override { return 2; }
    int Number(int index) const override { return index == 0 ? 433 : 951; }
    std::string Name(int index) const override { return index == 0 ? "Eros" : "Gaspra"; }
};

QTreeWidgetItem* ItemOf(CMultiTree& tree, BodyId id)
{
    for (int i = 0; i < tree.model().Count(); ++i) {
        if (tree.model().At(i).id == id)
            return tree.WidgetItem(i);
    }
    return nullptr;
}

// The middle of an item's label, and a point on its line right of every label.
QPoint OnLabel(CMultiTree& tree, BodyId id)
{
    const QRect rect = tree.visualItemRect(ItemOf(tree, id));
    return QPoint(rect.left() + 6, rect.center().y());
}

QPoint RightOfLabels(CMultiTree& tree, BodyId id)
{
    return QPoint(tree.viewport()->width() - 4, tree.visualItemRect(ItemOf(tree, id)).center().y());
}

void Send(CMultiTree& tree, QEvent::Type type, QPoint point, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, point, tree.viewport()->mapToGlobal(point), button, held, modifiers);
    QApplication::sendEvent(tree.viewport(), &event);
}

void ClickOn(CMultiTree& tree, BodyId id, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Send(tree, QEvent::MouseButtonPress, OnLabel(tree, id), Qt::LeftButton, modifiers);
    Send(tree, QEvent::MouseButtonRelease, OnLabel(tree, id), Qt::LeftButton, modifiers);
}

// Widget items shown selected, in tree order.
std::vector<BodyId> ShownSelected(CMultiTree& tree)
{
    std::vector<BodyId> ids;
    for (int i = 0; i < tree.model().Count(); ++i) {
        if (tree.WidgetItem(i)->isSelected())
            ids.push_back(tree.model().At(i).id);
    }
    return ids;
}


}  // namespace

class BodySelectionDialogTest : public QObject {
    Q_OBJECT
private slots:
    void targetSelectionReturnsTreeOrderAndTheMinorPlanetFlag()
    {
        TwoMinorPlanets set;
        ScopedMinorPlanetNameProvider loaded(set);
        BodySelectionDlg dialog;
        dialog.caption = QStringLiteral("Target Selection");
        dialog.multiSelect = true;
        dialog.selection = {900, 503};
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CMultiTree& tree = *dialog.tree();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Target Selection"));
        QCOMPARE(dialog.statusText(), QStringLiteral("Enabled"));
        QCOMPARE(tree.topLevelItemCount(), 16);
        QCOMPARE(tree.topLevelItem(14)->text(0), QStringLiteral("  433 Eros"));
        QVERIFY(ItemOf(tree, 500)->isExpanded());
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{503, 900}));

        tree.scrollToItem(ItemOf(tree, 199));
        ClickOn(tree, 199, Qt::ControlModifier);
        ClickOn(tree, 1000, Qt::ControlModifier);
        Press(dialog, "OK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selection, (std::vector<BodyId>{503, 900, 1000, 199}));
        QVERIFY(dialog.minorPlanetChosen);
    }

    void centerSelectionKeepsOneBodyAndMayReturnNone()
    {
        BodySelectionDlg dialog;
        dialog.caption = QStringLiteral("Center Selection");
        dialog.multiSelect = false;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CMultiTree& tree = *dialog.tree();
        QCOMPARE(dialog.statusText(), QStringLiteral("Disabled"));
        ClickOn(tree, 300);
        ClickOn(tree, 400, Qt::ControlModifier);
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{400}));
        Press(dialog, "Reset");
        QVERIFY(ShownSelected(tree).empty());
        Press(dialog, "OK");
        QVERIFY(dialog.selection.empty());
        QVERIFY(!dialog.minorPlanetChosen);
    }

    void cancelReturnsNothing()
    {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<BodySelectionDlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ClickOn(*dialog->tree(), 200);
            Press(*dialog, "Cancel");
        });
        QVERIFY(!ChooseBodies(nullptr, QStringLiteral("Target Selection"), true, {100}).has_value());
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<BodySelectionDlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ClickOn(*dialog->tree(), 200, Qt::ControlModifier);
            Press(*dialog, "OK");
        });
        const std::optional<BodyChoice> choice = ChooseBodies(nullptr, QStringLiteral("Target Selection"), true, {100});
        QVERIFY(choice.has_value());
        QCOMPARE(choice->bodies, (std::vector<BodyId>{100, 200}));
    }

    void bandSelectsTheRowsItCrossesAndEscapeClearsThem()
    {
        BodySelectionDlg dialog;
        dialog.selection = {1300};
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CMultiTree& tree = *dialog.tree();

        Send(tree, QEvent::MouseButtonPress, RightOfLabels(tree, 100), Qt::LeftButton);
        Send(tree, QEvent::MouseMove, RightOfLabels(tree, 300) - QPoint(20, 0), Qt::LeftButton);
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{100, 200, 300}));
        QVERIFY(!tree.BandRect().isNull());
        QTest::keyClick(&tree, Qt::Key_Escape);
        QVERIFY(ShownSelected(tree).empty());
        QVERIFY(tree.BandRect().isNull());
        QVERIFY(dialog.isVisible());
        Send(tree, QEvent::MouseButtonRelease, RightOfLabels(tree, 300), Qt::LeftButton);
        QVERIFY(ShownSelected(tree).empty());

        // With Ctrl the band turns selected rows off, and on again once it leaves them.
        ClickOn(tree, 200);
        ClickOn(tree, 400, Qt::ControlModifier);
        Send(tree, QEvent::MouseButtonPress, RightOfLabels(tree, 100), Qt::LeftButton, Qt::ControlModifier);
        Send(tree, QEvent::MouseMove, RightOfLabels(tree, 400) - QPoint(20, 0), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{100, 300}));
        Send(tree, QEvent::MouseMove, RightOfLabels(tree, 100) - QPoint(20, 0), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{100, 200, 400}));
        Send(tree, QEvent::MouseButtonRelease, RightOfLabels(tree, 100), Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(tree.BandRect().isNull());

        // A click on empty space clears the selection.
        Send(tree, QEvent::MouseButtonPress, RightOfLabels(tree, 900), Qt::LeftButton);
        Send(tree, QEvent::MouseButtonRelease, RightOfLabels(tree, 900), Qt::LeftButton);
        QVERIFY(ShownSelected(tree).empty());
        Press(dialog, "OK");
        QVERIFY(dialog.selection.empty());
    }

    void bandScrollsWhileThePointerIsBelowTheTree()
    {
        BodySelectionDlg dialog;
        dialog.selection = {501, 601, 701};
        dialog.show();
        dialog.resize(300, 220);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CMultiTree& tree = *dialog.tree();
        tree.scrollToTop();
        Send(tree, QEvent::MouseButtonPress, RightOfLabels(tree, 0), Qt::LeftButton);
        const QPoint below(tree.viewport()->width() - 4, tree.viewport()->height() + 30);
        Send(tree, QEvent::MouseMove, below, Qt::LeftButton);
        const int first = tree.verticalScrollBar()->value();
        QVERIFY(first > 0);
        QTRY_VERIFY_WITH_TIMEOUT(tree.verticalScrollBar()->value() >= first + 3, 2000);
        Send(tree, QEvent::MouseButtonRelease, below, Qt::LeftButton);
        const std::vector<BodyId> selected = ShownSelected(tree);
        QVERIFY(selected.size() > 6);
        QCOMPARE(selected.front(), 0);
    }

    void collapsingJupiterDeselectsIo()
    {
        BodySelectionDlg dialog;
        dialog.selection = {501, 800};
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CMultiTree& tree = *dialog.tree();
        tree.collapseItem(ItemOf(tree, 500));
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{800}));
        tree.expandItem(ItemOf(tree, 500));
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{800}));
        Press(dialog, "OK");
        QCOMPARE(dialog.selection, (std::vector<BodyId>{800}));
    }

    void shiftDownExtendsFromTheCaret()
    {
        BodySelectionDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CMultiTree& tree = *dialog.tree();
        ClickOn(tree, 100);
        QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{100, 200, 300}));
        QCOMPARE(tree.currentItem(), ItemOf(tree, 300));
        QTest::keyClick(&tree, Qt::Key_Down);
        QCOMPARE(ShownSelected(tree), (std::vector<BodyId>{400}));
    }

    void pictureOfTheTree()
    {
        BodySelectionDlg dialog;
        dialog.caption = QStringLiteral("Target Selection");
        dialog.selection = {300, 503, 504};
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CMultiTree& tree = *dialog.tree();
        const QImage image = dialog.grab().toImage();
        QVERIFY(image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/body_selection.png")));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() >= 8, "the dialog looks blank");
        // Selected rows are filled with the highlight, unselected ones are not.
        const QImage treeImage = tree.viewport()->grab().toImage();
        const QColor active = tree.palette().color(QPalette::Active, QPalette::Highlight);
        const QColor inactive = tree.palette().color(QPalette::Inactive, QPalette::Highlight);
        auto rowHasHighlight = [&](BodyId id) {
            const QRect rect = tree.visualItemRect(ItemOf(tree, id));
            for (int x = rect.left(); x < rect.right(); ++x) {
                const QColor pixel = treeImage.pixelColor(x, rect.center().y());
                if (pixel == active || pixel == inactive)
                    return true;
            }
            return false;
        };
        QVERIFY(rowHasHighlight(300));
        QVERIFY(rowHasHighlight(503));
        QVERIFY(!rowHasHighlight(200));
        QVERIFY(!rowHasHighlight(501));
    }
};

QTEST_MAIN(BodySelectionDialogTest)
#include "body_selection_dialog_qtest.moc"
