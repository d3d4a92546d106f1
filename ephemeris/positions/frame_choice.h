// The choice of a centre and a frame behind the "Coordinate" button: the
// "Coordinates" dialog offers the families of frames, each family asks its
// own frame dialog, and the result reaches the page only when the
// "Coordinates" dialog is confirmed. The dialogs themselves stand behind
// FrameDialogs, so the rules run the same under the windows and in tests.
#pragma once

#include "ephemeris/positions/frame_code.h"

#include "core/bodies/body_id.h"

#include <optional>

// The radio indexes of a frame dialog's three groups.
struct FrameRadios {
    int aberration = 0;  // '0', 'L', 'A'
    int plane = 0;       // by the dialog's plane table
    int axes = 0;        // '0', 'P', 'N'
    bool operator==(const FrameRadios&) const = default;
};

// The reference planes each frame dialog offers, in radio order.
enum class PlaneSet {
    EquatorEcliptic,                  // "General coordinates", "Heliocentric Data"
    EquatorEclipticTangential,        // "Geocentric Data"
    EquatorEclipticHorizonTangential  // the topocentric frame
};

char AberrationLetter(int radio);
char AxesLetter(int radio);
char PlaneLetter(PlaneSet planes, int radio);
// The radios a code preselects (unknown letters give 0).
FrameRadios RadiosOfCode(const FrameCode& code, PlaneSet planes);

// What the topocentric data dialog ended with.
struct TopocentricOutcome {
    enum Choice { Cancelled, Coordinates, RiseSet, Navigation } choice = Cancelled;
    FrameCode copy{};  // the dialog's copy of the code, after its frame dialog
};

// The topocentric frame dialog's effect on the topocentric data dialog's
// copy of the code: it is preselected from the copy, the copy's kind
// becomes 'T', and on OK its letters become the chosen ones.
FrameRadios TopocentricFrameStart(const FrameCode& copy);
void ApplyTopocentricFrame(FrameCode& copy, const std::optional<FrameRadios>& confirmed);

class FrameDialogs {
public:
    virtual ~FrameDialogs() = default;
    // "Center Selection" (one body, none chosen at first); nothing for a
    // cancel or an empty choice.
    virtual std::optional<BodyId> pickCentre() = 0;
    // The frame dialogs, preselected with `start`; nothing for Cancel.
    virtual std::optional<FrameRadios> referenceFrame(FrameRadios start) = 0;
    virtual std::optional<FrameRadios> heliocentricFrame(FrameRadios start) = 0;
    virtual std::optional<FrameRadios> geocentricFrame(FrameRadios start) = 0;
    // The topocentric data dialog, working on `copy`; its "Coordinates"
    // button runs the topocentric frame dialog (ApplyTopocentricFrame) and
    // closes it as confirmed whatever that dialog ended with.
    virtual TopocentricOutcome topocentricData(const FrameCode& copy) = 0;
};

// The first use of each family's dialog starts from a default code ("0000"
// for the general and heliocentric frames, "00NA" for the geocentric frame
// and the topocentric data). Once per process; tests reset it.
void ResetFrameDialogFirstUse();

// The "Coordinates" dialog's state. Each button returns true when it
// closes the dialog as confirmed; false leaves it open (a sub-dialog was
// cancelled).
class CoordinatesChoice {
public:
    CoordinatesChoice(BodyId centre, const FrameCode& code) : centre(centre), code(code) {}

    bool generalCoordinates(FrameDialogs& dialogs);
    bool heliocentricData(FrameDialogs& dialogs);
    bool geocentricData(FrameDialogs& dialogs);
    bool topocentricData(FrameDialogs& dialogs);
    bool elementsJ2000();
    bool elementsOfDate();

    BodyId centre;
    FrameCode code;
    bool riseSet = false;
    bool navigation = false;
};

// What the page takes from a confirmed "Coordinates" dialog: rising and
// setting or navigation keep the page's plane, axes and corrections with
// the Earth as centre; any other choice brings its code and centre.
void ApplyCoordinatesChoice(const CoordinatesChoice& choice, FrameCode& pageCode, BodyId& centre);
