// "Pick a date": a month calendar; the picked day is taken at 0:00:00 UT.
#pragma once

#include "core/time/time_types.h"

#include <QDialog>

class QCalendarWidget;

class CalendarDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalendarDialog(QWidget* parent = nullptr);

    QCalendarWidget* calendar() const { return calendar_; }
    // 0:00:00 UT of the selected day.
    Instant pickedMidnightUT() const;

private:
    QCalendarWidget* calendar_ = nullptr;
};
