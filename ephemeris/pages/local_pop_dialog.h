// "Local circumstances": the eclipse at a place clicked on the world map,
// in read-only fields.
#pragma once

#include "ephemeris/eclipses/local_pop_texts.h"

#include <QDialog>

class QLineEdit;

class LocalPop : public QDialog {
    Q_OBJECT
public:
    explicit LocalPop(const LocalPopTexts& texts, QWidget* parent = nullptr);

    // The field of that object name ("longitude", "latitude", "eclipse",
    // "magnitude", "duration", "time0".."time4", "pole0".., "zenith0"..).
    QLineEdit* field(const QString& name) const;
};
