#include "shell/pages/enter_edit.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/builtin_resources.h"

#include "platform/file_name_text.h"
#include "platform/sound_player.h"

#include <QDir>
#include <QKeyEvent>

#include <filesystem>
#include <system_error>

EnterEdit::EnterEdit(QWidget* parent) : QLineEdit(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor(0, 255, 0));
    colours.setColor(QPalette::Base, QColor(0, 0, 0));
    colours.setColor(QPalette::Highlight, QColor(0, 120, 215));
    colours.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    setPalette(colours);
    setMouseTracking(true);
}

void EnterEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Sound().play(EnterSoundPath());
        event->accept();  // never presses a dialog's default button
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EnterEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!selectArmed_) {
        selectArmed_ = true;
        setFocus(Qt::MouseFocusReason);
        selectAll();
    }
    QLineEdit::mouseMoveEvent(event);
}

void EnterEdit::focusOutEvent(QFocusEvent* event)
{
    selectArmed_ = false;
    QLineEdit::focusOutEvent(event);
}

QString EnterSoundPath()
{
    // Looked for by the bytes of the folder's name, which need not be UTF-8.
    const QString own = QDir(FileNameText(WorkingFolder)).filePath(QStringLiteral("default.wav"));
    std::error_code unknown;
    if (!WorkingFolder.empty() && std::filesystem::exists(FileNameBytes(own), unknown))
        return own;
    LoadBuiltInResources();
    return QStringLiteral(":/sounds/default.wav");
}
