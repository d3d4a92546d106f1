// The modal dialogs behind the "Coordinate" button: the "Coordinates"
// dialog of frame families, the four frame dialogs with their radio groups,
// and the topocentric data dialog.
#pragma once

#include "ephemeris/positions/frame_choice.h"

#include <QDialog>

#include <optional>

class QButtonGroup;

// One frame dialog: the groups "Aberration corrections" (unless
// `withAberration` is false), "Reference Plane" with the planes of
// `planes`, and "Axes Tilt"; OK and Cancel, and a help button when a topic
// is given.
class FrameDialog : public QDialog {
    Q_OBJECT
public:
    FrameDialog(const QString& title, PlaneSet planes, bool withAberration, const QString& helpTopic,
                QWidget* parent = nullptr);

    void setRadios(const FrameRadios& radios);
    FrameRadios radios() const;

    // Runs the dialog modally from `start`; the chosen radios on OK.
    static std::optional<FrameRadios> Run(const QString& title, PlaneSet planes, bool withAberration,
                                          const QString& helpTopic, FrameRadios start, QWidget* parent);

private:
    QButtonGroup* aberration_ = nullptr;
    QButtonGroup* plane_ = nullptr;
    QButtonGroup* axes_ = nullptr;
};

// "Topocentric data": "Coordinates" (the topocentric frame dialog on the
// copy of the code), "Rising, Transit, Setting", "Navigation Data".
class TopocentricDataDialog : public QDialog {
    Q_OBJECT
public:
    TopocentricDataDialog(const FrameCode& copy, QWidget* parent = nullptr);
    TopocentricOutcome outcome() const { return outcome_; }

private:
    void choose(TopocentricOutcome::Choice choice);
    TopocentricOutcome outcome_;
};

// The dialogs as the windows show them.
class WindowFrameDialogs : public FrameDialogs {
public:
    explicit WindowFrameDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<BodyId> pickCentre() override;
    std::optional<FrameRadios> referenceFrame(FrameRadios start) override;
    std::optional<FrameRadios> heliocentricFrame(FrameRadios start) override;
    std::optional<FrameRadios> geocentricFrame(FrameRadios start) override;
    TopocentricOutcome topocentricData(const FrameCode& copy) override;

private:
    QWidget* parent_;
};

// "Coordinates": each family button asks its dialogs; a cancelled one
// leaves this dialog open.
class CoordinatesDlg : public QDialog {
    Q_OBJECT
public:
    CoordinatesDlg(BodyId centre, const FrameCode& code, FrameDialogs& dialogs, QWidget* parent = nullptr);
    const CoordinatesChoice& choice() const { return choice_; }

private:
    void act(bool closes);
    CoordinatesChoice choice_;
    FrameDialogs& dialogs_;
};
