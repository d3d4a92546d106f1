// "Select a location" and "Select an observatory": a tree of places built
// from a place table. "Display" hands the chosen place to the page.
#pragma once

#include "shell/stations/location_tables.h"
#include "shell/stations/place_pick.h"

#include <QDialog>

#include <span>

class QPushButton;
class QTreeWidget;

class LocationDialog : public QDialog {
    Q_OBJECT
public:
    LocationDialog(const QString& title, std::span<const LocationEntry> table, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    // The chosen place: its line, its parent's and grandparent's lines and
    // its zone. Only places (lines below the top level without children)
    // can be chosen.
    PlacePick pick() const;
    bool hasPlace() const;

private:
    void onSelectionChanged();

    std::span<const LocationEntry> table_;
    QTreeWidget* tree_ = nullptr;
    QPushButton* display_ = nullptr;
};
