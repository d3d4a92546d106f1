// Clicks a dialog's push button by its object name; fails the test when
// the dialog has none.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTest>

inline void Press(QDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}
