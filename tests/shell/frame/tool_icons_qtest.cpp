// The program's icon and the toolbar's faces drawn ahead, on their thread,
// are the pictures drawn when asked, at every size and mode they are shown.
#include "shell/frame/command_ids.h"
#include "shell/frame/tool_icons.h"

#include <QImage>
#include <QTest>

#include <optional>

namespace {

QImage Picture(const QIcon& icon, int size, QIcon::Mode mode)
{
    return icon.pixmap(QSize(size, size), mode).toImage();
}

} // namespace

class ToolIconsTest : public QObject {
    Q_OBJECT
private slots:
    void toolbarFacesDrawnAheadAreTheFacesDrawnWhenAsked_data()
    {
        QTest::addColumn<int>("command");
        using namespace Command;
        const std::pair<const char*, int> commands[] = {
            {"Save", FileSave}, {"Append", Append}, {"Print", FilePrint}, {"Grid", Grid},
            {"Selection sheet", SelectionSheet}, {"Selection on top", SelectionOnTop},
            {"Graph", Graph}, {"Timings", Timings}, {"Unit separators", UnitSeparators},
            {"Previous window", PreviousWindow}, {"Next window", NextWindow},
            {"Font size decrease", FontSizeDecrease}, {"Font size increase", FontSizeIncrease},
            {"Selection help", SelectionHelp}, {"a command without a face", Copy}};
        for (const auto& [name, command] : commands)
            QTest::newRow(name) << command;
    }

    void toolbarFacesDrawnAheadAreTheFacesDrawnWhenAsked()
    {
        QFETCH(int, command);
        const QIcon whenAsked = ToolbarIcon(command);
        std::optional<QIcon> ahead;
        {
            FacesDrawnAhead faces;
            ScopedFacesDrawnAhead installed(faces);
            ahead = ToolbarIcon(command);
        }
        QCOMPARE(ahead->isNull(), whenAsked.isNull());
        if (whenAsked.isNull())
            return;
        for (int size : {16, 22, 24, 32, 48})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                QCOMPARE(Picture(*ahead, size, mode), Picture(whenAsked, size, mode));
    }

    void programIconDrawnAheadIsTheIconDrawnWhenAsked()
    {
        const QIcon whenAsked = ProgramIcon();
        std::optional<QIcon> ahead;
        {
            FacesDrawnAhead faces;
            ScopedFacesDrawnAhead installed(faces);
            ahead = ProgramIcon();
        }
        QCOMPARE(ahead->availableSizes(), whenAsked.availableSizes());
        for (int size : {16, 24, 32, 48, 64, 128})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                QCOMPARE(Picture(*ahead, size, mode), Picture(whenAsked, size, mode));
    }
};

QTEST_MAIN(ToolIconsTest)
#include "tool_icons_qtest.moc"
