// "Observer Position": the place for the local circumstances of a solar
// eclipse, pre-filled with the current station, checked as the "2-Where"
// page checks a station's.
#pragma once

#include "ephemeris/eclipses/observer_position.h"

#include <QDialog>

#include <optional>

class QLineEdit;

class PosDlg : public QDialog {
    Q_OBJECT
public:
    explicit PosDlg(const ObserverPosition& start, QWidget* parent = nullptr);

    QLineEdit* longitudeEdit() const { return longitude_; }
    QLineEdit* latitudeEdit() const { return latitude_; }
    QLineEdit* altitudeEdit() const { return altitude_; }

    // The texts as typed and the altitude (0 when it is no number).
    ObserverPosition position() const;

    // OK takes a place the "2-Where" page would take; otherwise its message,
    // the dialog stays up with the texts as typed and the focus in the
    // field.
    void accept() override;

private:
    QLineEdit* longitude_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* altitude_ = nullptr;
};

// The dialog pre-filled from the current station; empty when cancelled.
std::optional<ObserverPosition> AskObserverPosition(QWidget* parent);
