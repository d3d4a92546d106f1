#include "shell/pages/calendar_dialog.h"

#include "core/time/calendar.h"
#include "core/time/clock.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QVBoxLayout>

CalendarDialog::CalendarDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Calendar"));
    setWindowTitle(QStringLiteral("Pick a date"));
    calendar_ = new QCalendarWidget(this);
    // Today in the system's zone.
    const qint64 nowMs = TheClock().MicrosecondsSinceUnixEpoch() / 1000;
    calendar_->setSelectedDate(QDateTime::fromMSecsSinceEpoch(nowMs).date());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calendar_);
    layout->addWidget(buttons);
}

Instant CalendarDialog::pickedMidnightUT() const
{
    const QDate day = calendar_->selectedDate();
    SystemTime time;
    time.wYear = static_cast<std::uint16_t>(day.year());
    time.wMonth = static_cast<std::uint16_t>(day.month());
    time.wDay = static_cast<std::uint16_t>(day.day());
    time.wDayOfWeek = static_cast<std::uint16_t>(day.dayOfWeek() % 7);
    return InstantFromSystemTime(time);
}
