#include "shell/pages/selection_frame.h"

#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/options_page.h"
#include "shell/pages/settings_page.h"
#include "shell/frame/tool_icons.h"
#include "shell/pages/when_page.h"
#include "shell/pages/where_page.h"
#include "shell/frame/window_placement.h"

#include "platform/profile_settings.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

SelectionSheetWidget* SelectionSheet = nullptr;

namespace {

const QString PlacementGroup = QStringLiteral("astro");
const QString PlacementKey = QStringLiteral("sRect");

enum class SheetKey { None, NextPage, PreviousPage, Page, HideFrame, ShowGraph };

SheetKey Classify(const QKeyEvent& key, int& page)
{
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    if (alt)
        return SheetKey::None;
    if (control) {
        switch (key.key()) {
        case Qt::Key_PageDown:
            return SheetKey::NextPage;
        case Qt::Key_PageUp:
        case Qt::Key_Backtab:
            return SheetKey::PreviousPage;
        case Qt::Key_Tab:
            return key.modifiers().testFlag(Qt::ShiftModifier) ? SheetKey::PreviousPage
                                                               : SheetKey::NextPage;
        default:
            break;
        }
        if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_6) {
            page = key.key() - Qt::Key_1;
            return SheetKey::Page;
        }
        return SheetKey::None;
    }
    if (key.modifiers() & (Qt::ShiftModifier | Qt::MetaModifier))
        return SheetKey::None;
    if (key.key() == Qt::Key_F5)
        return SheetKey::HideFrame;
    if (key.key() == Qt::Key_F7)
        return SheetKey::ShowGraph;
    return SheetKey::None;
}

} // namespace

SelectionSheetWidget::SelectionSheetWidget(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("CSheet"));
    addTab(new WhenPageWidget(this), QStringLiteral("1-When"));
    addTab(new WherePageWidget(this), QStringLiteral("2-Where"));
    for (const char* caption : {"3-Ephemeris", "4-Minor Planets", "5-Approximation"}) {
        auto* page = new PlaceholderPage(QString::fromLatin1(caption), this);
        addTab(page, page->caption());
    }
    addTab(new OptionsPageWidget(this), QStringLiteral("6-Options"));
    page(PageIndexWhen)->ensureInitialized();
    connect(this, &QTabWidget::currentChanged, this, &SelectionSheetWidget::onCurrentChanged);
}

SettingsPage* SelectionSheetWidget::page(int index) const
{
    return qobject_cast<SettingsPage*>(widget(index));
}

void SelectionSheetWidget::setPage(int index, SettingsPage* newPage)
{
    const bool wasCurrent = currentIndex() == index;
    QWidget* old = widget(index);
    switchingBack_ = true;
    removeTab(index);
    insertTab(index, newPage, newPage->caption());
    switchingBack_ = false;
    delete old;
    if (wasCurrent) {
        setCurrentIndex(index);
        newPage->ensureInitialized();
        newPage->setActive();
    }
}

void SelectionSheetWidget::onCurrentChanged(int index)
{
    if (switchingBack_)
        return;
    if (SettingsPage* previous = page(shownIndex_); previous && shownIndex_ != index) {
        if (!previous->killActive()) {
            switchingBack_ = true;
            setCurrentIndex(shownIndex_);
            switchingBack_ = false;
            return;
        }
    }
    shownIndex_ = index;
    if (SettingsPage* current = page(index)) {
        current->ensureInitialized();
        current->setActive();
    }
}

SelectionFrameWindow::SelectionFrameWindow(MainFrameWindow& owner, ProfileSettings& profile)
    : QWidget(&owner, Qt::Tool), owner_(owner), profile_(profile)
{
    setObjectName(QStringLiteral("CPropertyFrame"));
    setWindowTitle(QStringLiteral("Selection Sheets - Kelvane Command Board"));
    setWindowIcon(ProgramIcon());
    sheet_ = new SelectionSheetWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheet_);

    // The sheet's keys work wherever the focus is in the frame, before any
    // shortcut of the main window.
    qApp->installEventFilter(this);
}

bool SelectionFrameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    int page = 0;
    const SheetKey key = Classify(*static_cast<QKeyEvent*>(event), page);
    if (key == SheetKey::None)
        return false;
    event->accept();
    if (event->type() == QEvent::ShortcutOverride)
        return true;  // the key comes back as a key press
    const int count = sheet_->count();
    switch (key) {
    case SheetKey::NextPage:
        sheet_->setCurrentIndex((sheet_->currentIndex() + 1) % count);
        break;
    case SheetKey::PreviousPage:
        sheet_->setCurrentIndex((sheet_->currentIndex() + count - 1) % count);
        break;
    case SheetKey::Page:
        ShowSheetPage(Command::PageWhen + page);
        break;
    case SheetKey::HideFrame:
        HideSelectionSheet();
        break;
    case SheetKey::ShowGraph:
        HideSelectionSheet();
        ShowGraphWindow();
        break;
    case SheetKey::None:
        break;
    }
    return true;
}

void SelectionFrameWindow::closeEvent(QCloseEvent* event)
{
    hide();
    SheetVisible = 0;
    event->ignore();
}

void SelectionFrameWindow::savePlacement()
{
    const QRect r = geometry();
    profile_.write(PlacementGroup, PlacementKey,
                   FrameRectText(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
}

void SelectionFrameWindow::restorePlacement()
{
    adjustSize();
    int left = 0, top = 0, right = 0, bottom = 0;
    const QString stored = profile_.readString(PlacementGroup, PlacementKey, QString());
    if (ParseFrameRect(stored, left, top, right, bottom)) {
        if (const std::optional<QRect> placed = PlacementOnScreens(left, top, right, bottom, ScreensArea())) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QSize screenSize = screen ? screen->geometry().size() : QSize(800, 600);
            setGeometry(KeepOnScreen(*placed, screenSize));
            return;
        }
    }
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(owner_.geometry().center());
    move(placed.topLeft());
}

bool ParseFrameRect(const QString& text, int& left, int& top, int& right, int& bottom)
{
    const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 4)
        return false;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = fields[i].toInt(&ok);
        if (!ok)
            return false;
    }
    left = values[0];
    top = values[1];
    right = values[2];
    bottom = values[3];
    return true;
}

QString FrameRectText(int left, int top, int right, int bottom)
{
    auto field = [](int v) {
        return v < 0 ? QStringLiteral("-%1").arg(-v, 3, 10, QLatin1Char('0'))
                     : QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0'));
    };
    return field(left) + QLatin1Char(' ') + field(top) + QLatin1Char(' ') + field(right)
        + QLatin1Char(' ') + field(bottom);
}

SelectionFrameWindow* CreateSelectionFrame(MainFrameWindow& owner, ProfileSettings& profile)
{
    if (auto* existing = qobject_cast<SelectionFrameWindow*>(SelectionFrame)) {
        if (existing->isHidden())
            existing->show();
        return existing;
    }
    auto* frame = new SelectionFrameWindow(owner, profile);
    SelectionFrame = frame;
    SelectionSheet = frame->sheet();
    frame->restorePlacement();
    frame->show();
    QObject::connect(&owner, &MainFrameWindow::closed, frame, &SelectionFrameWindow::savePlacement);
    for (int i = 0; i < SheetPageCount; ++i)
        owner.setCommandHandler(Command::PageWhen + i, [i] { ShowSheetPage(Command::PageWhen + i); });
    owner.refreshCommandStates();
    return frame;
}

void DestroySelectionFrame()
{
    delete SelectionFrame;
    SelectionFrame = nullptr;
    SelectionSheet = nullptr;
}

void ShowSheetPage(int command)
{
    ShowSelectionSheet();
    const int index = command - Command::PageWhen;
    if (SelectionSheet && index >= 0 && index < SheetPageCount) {
        SelectionSheet->setCurrentIndex(index);
        SelectionSheet->currentWidget()->setFocus();
    }
}
