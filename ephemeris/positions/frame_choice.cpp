/*
 * Maps the radio indexes of the frame dialogs to and from the four-letter frame code, and runs the
 * buttons of the "Coordinates" dialog. Each CoordinatesChoice button may reset its code on the
 * family's first use in the process. It then preselects the family's dialog from the current code
 * and, on confirmation, rewrites the code (and for some families the centre) from the chosen
 * radios. ApplyCoordinatesChoice finally copies the result to the page. The first-use flags are
 * file-level state shared by every CoordinatesChoice: FirstUse clears them, and only
 * ResetFrameDialogFirstUse sets them again.
 */
#include "ephemeris/positions/frame_choice.h"

namespace {

bool FirstGeneral = true;
bool FirstHeliocentric = true;
bool FirstGeocentric = true;
bool FirstTopocentric = true;

// Clears the flag and says whether this was the first use.
bool FirstUse(bool& flag)
{
    const bool first = flag;
    flag = false;
    return first;
}

// Positions in each string are the radio indexes, so in "0EHD" radio 2 is 'H'; "0" is returned
// only for a value outside the enum.
const char* PlaneLetters(PlaneSet planes)
{
    switch (planes) {
    case PlaneSet::EquatorEcliptic:
        return "0E";
    case PlaneSet::EquatorEclipticTangential:
        return "0ED";
    case PlaneSet::EquatorEclipticHorizonTangential:
        return "0EHD";
    }
    return "0";
}

int IndexOf(const char* letters, char letter)
{
    // The scan stops at the string's terminating null, and the first matching letter wins.
    for (int i = 0; letters[i]; ++i) {
        if (letters[i] == letter)
            return i;
    }
    return 0;
}

FrameCode CodeOf(char kind, PlaneSet planes, const FrameRadios& radios, char corrections)
{
    // The corrections letter is passed separately so that a caller can force it, as the
    // heliocentric button does with '0'.
    return {kind, PlaneLetter(planes, radios.plane), AxesLetter(radios.axes), corrections};
}

} // namespace

char AberrationLetter(int radio)
{
    // Out-of-range radios fall back to '0'; for example, radio 1 gives 'L' and radio 5 gives '0'.
    return radio >= 0 && radio < 3 ? "0LA"[radio] : '0';
}

char AxesLetter(int radio)
{
    return radio >= 0 && radio < 3 ? "0PN"[radio] : '0';
}

char PlaneLetter(PlaneSet planes, int radio)
{
    const std::string_view letters = PlaneLetters(planes);
    // The same radio can mean different planes: radio 3 gives '0' under EquatorEcliptic (past its
    // table) but 'D' under the topocentric set.
    return radio >= 0 && static_cast<std::size_t>(radio) < letters.size() ? letters[static_cast<std::size_t>(radio)]
                                                                         : '0';
}

FrameRadios RadiosOfCode(const FrameCode& code, PlaneSet planes)
{
    FrameRadios radios;
    // Index 0 stands for '0' and for any letter the table does not know.
    radios.aberration = IndexOf("0LA", code[3]);
    radios.axes = IndexOf("0PN", code[2]);
    radios.plane = IndexOf(PlaneLetters(planes), code[1]);
    return radios;
}

FrameRadios TopocentricFrameStart(const FrameCode& copy)
{
    // The dialog's own start (apparent, equator, true) gives way to the
    // copy's letters, every one of which maps to a radio.
    return RadiosOfCode(copy, PlaneSet::EquatorEclipticHorizonTangential);
}

void ApplyTopocentricFrame(FrameCode& copy, const std::optional<FrameRadios>& confirmed)
{
    // The kind becomes 'T' even when the frame dialog is cancelled; on OK all four letters are
    // replaced.
    copy[0] = 'T';
    if (confirmed)
        copy = CodeOf('T', PlaneSet::EquatorEclipticHorizonTangential, *confirmed,
                      AberrationLetter(confirmed->aberration));
}

void ResetFrameDialogFirstUse()
{
    FirstGeneral = FirstHeliocentric = FirstGeocentric = FirstTopocentric = true;
}

bool CoordinatesChoice::generalCoordinates(FrameDialogs& dialogs)
{
    // The centre is stored before the frame dialog, so cancelling that dialog returns false but
    // leaves the new centre in this choice.
    const std::optional<BodyId> picked = dialogs.pickCentre();
    if (!picked)
        return false;
    centre = *picked;
    FrameRadios start;
    // FirstUse clears the flag at once, so a later cancel does not bring the default code back on
    // the next use.
    if (FirstUse(FirstGeneral))
        code = MakeFrameCode("0000");
    // Elements codes hold no frame letters to preselect.
    if (code[0] != 'O')
        start = RadiosOfCode(code, PlaneSet::EquatorEcliptic);
    const std::optional<FrameRadios> chosen = dialogs.referenceFrame(start);
    if (!chosen)
        return false;
    code = CodeOf('0', PlaneSet::EquatorEcliptic, *chosen, AberrationLetter(chosen->aberration));
    return true;
}

bool CoordinatesChoice::heliocentricData(FrameDialogs& dialogs)
{
    if (FirstUse(FirstHeliocentric))
        code = MakeFrameCode("0000");
    FrameRadios start = RadiosOfCode(code, PlaneSet::EquatorEcliptic);
    // The dialog always opens on the first aberration radio, and the code built on OK always gets
    // '0' corrections whatever was chosen.
    start.aberration = 0;
    const std::optional<FrameRadios> chosen = dialogs.heliocentricFrame(start);
    if (!chosen)
        return false;
    // The Sun becomes the centre only once the dialog is confirmed.
    centre = SunId;
    code = CodeOf('0', PlaneSet::EquatorEcliptic, *chosen, '0');
    return true;
}

bool CoordinatesChoice::geocentricData(FrameDialogs& dialogs)
{
    // Unlike the heliocentric button, the Earth is set before the dialog, so it stays the centre
    // even when the dialog is cancelled.
    centre = EarthId;
    if (FirstUse(FirstGeocentric))
        code = MakeFrameCode("00NA");
    FrameRadios start;
    if (code[0] != 'O')
        start = RadiosOfCode(code, PlaneSet::EquatorEclipticTangential);
    const std::optional<FrameRadios> chosen = dialogs.geocentricFrame(start);
    if (!chosen)
        return false;
    code = CodeOf('0', PlaneSet::EquatorEclipticTangential, *chosen, AberrationLetter(chosen->aberration));
    return true;
}

bool CoordinatesChoice::topocentricData(FrameDialogs& dialogs)
{
    if (FirstUse(FirstTopocentric))
        code = MakeFrameCode("00NA");
    const TopocentricOutcome outcome = dialogs.topocentricData(code);
    if (outcome.choice == TopocentricOutcome::Cancelled)
        return false;
    centre = EarthId;
    riseSet = outcome.choice == TopocentricOutcome::RiseSet;
    navigation = outcome.choice == TopocentricOutcome::Navigation;
    // For rising/setting or navigation, code keeps its letters and ApplyCoordinatesChoice sets the
    // kind; otherwise the copy's last three letters follow a 'T'.
    if (!riseSet && !navigation)
        code = {'T', outcome.copy[1], outcome.copy[2], outcome.copy[3]};
    return true;
}

bool CoordinatesChoice::elementsJ2000()
{
    // The elements buttons always confirm; the second letter '1' in "O100" is what the elements
    // descriptions read as the ecliptic of the date.
    code = MakeFrameCode("O000");
    return true;
}

bool CoordinatesChoice::elementsOfDate()
{
    code = MakeFrameCode("O100");
    return true;
}

void ApplyCoordinatesChoice(const CoordinatesChoice& choice, FrameCode& pageCode, BodyId& centre)
{
    // Rising/setting is tested before navigation; in both cases only the kind letter changes, and
    // the page keeps its other three letters.
    if (choice.riseSet) {
        pageCode[0] = 'R';
        centre = EarthId;
    } else if (choice.navigation) {
        pageCode[0] = 'N';
        centre = EarthId;
    } else {
        pageCode = choice.code;
        centre = choice.centre;
    }
}
