// Answers the modal dialogs a page opens: `act` runs on the dialog of an
// object name once it is open, and a button of it is clicked by name.
#pragma once

#include "tests/shell/modal_driver.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>

inline void WhenDialog(const QString& name, std::function<void(QDialog&)> act)
{
    test_modal::PollForModal(std::move(act), 500, 0, name);
}

inline void ClickButton(QDialog& dialog, const QString& name)
{
    auto* button = dialog.findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}
