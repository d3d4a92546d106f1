// "Time Zones": the zones of the system's zone database with their standard
// and daylight offsets; "Insert" hands the chosen row to the page.
#pragma once

#include "shell/stations/time_zone_table.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTreeWidget;

class TimeZonesDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimeZonesDialog(std::vector<TimeZoneRow> rows, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    std::optional<TimeZoneRow> chosenRow() const;

private:
    std::vector<TimeZoneRow> rows_;
    QTreeWidget* list_ = nullptr;
};
