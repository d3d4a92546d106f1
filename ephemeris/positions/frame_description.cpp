/*
 * Builds the three description lines q, r and s of an output frame from its kind, centre, plane,
 * axes and corrections letters. FrameDescription first checks for the satellite tangential table,
 * then branches on the kind letter. Navigation, elements and rising/setting codes return early
 * with fixed texts. Plain and topocentric codes go on to AppendCoordinates and CorrectionsLine.
 */
#include "ephemeris/positions/frame_description.h"

#include "core/bodies/body_name.h"

namespace {

const char* AxesWord(char axes)
{
    switch (axes) {
    case '0':
        return " J2000 ";
    case 'P':
        return " Mean ";
    default:
        // Any letter other than '0' and 'P', including 'N', reads as " True "; CorrectionsWord
        // likewise treats everything but '0' and 'L' as "Apparent".
        return " True ";
    }
}

const char* CorrectionsWord(char corrections)
{
    switch (corrections) {
    case '0':
        return "Geometric";
    case 'L':
        return "Astrometric";
    default:
        return "Apparent";
    }
}

std::string CentricText(BodyId centre)
{
    switch (centre) {
    case SunId:
        return "Heliocentric ";
    case EarthId:
        return "Geocentric ";
    case BarycentreId:
        return "Barycentric ";
    default:
        return BodyName(centre) + "-centric ";
    }
}

std::string ElementsEcliptic(char axes)
{
    // Elements codes mark the ecliptic of the date with '1' in this position; any other letter
    // reads as J2000.
    return axes == '1' ? "Date" : "J2000";
}

// Unknown letters add nothing. For example, centre Sun with "0EPA" gives q "Heliocentric apparent
// coordinates, referred to mean Ecliptic." and r "Center : <name>, Plane: Ecliptic".
void AppendCoordinates(const FrameCode& code, std::string& q, std::string& r)
{
    switch (code[3]) {
    case '0':
        q += "geometric coordinates, ";
        break;
    case 'A':
        q += "apparent coordinates, ";
        break;
    case 'L':
        q += "astrometric coordinates, ";
        break;
    default:
        break;
    }
    switch (code[2]) {
    case '0':
        q += "referred to J2000";
        break;
    case 'N':
        q += "referred to true";
        break;
    case 'P':
        q += "referred to mean";
        break;
    default:
        break;
    }
    switch (code[1]) {
    case '0':
        q += " Equator.";
        r += ", Plane: Equator";
        break;
    case 'E':
        q += " Ecliptic.";
        r += ", Plane: Ecliptic";
        break;
    case 'H':
        q += " Horizon.";
        r += ", Plane: Horizon";
        break;
    default:
        break;
    }
}

std::string CorrectionsLine(const FrameCode& code)
{
    // Worked examples: "00NA" gives "Corrected for Precession and Nutation, Light-Time and
    // Aberration.", and "00P0" gives "Corrected for Precession".
    if (code[2] == '0' && code[3] == '0')
        return "Geometric J2000 Coordinates";
    std::string s = "Corrected for ";
    if (code[2] == 'P')
        s += "Precession";
    else if (code[2] == 'N')
        s += "Precession and Nutation";
    if (code[2] != '0' && code[3] != '0')
        s += ", ";
    if (code[3] == 'L')
        s += "Light-Time.";
    else if (code[3] == 'A')
        s += "Light-Time and Aberration.";
    return s;
}

} // namespace

void FrameDescription(BodyId centre, const FrameCode& code, std::string& q, std::string& r,
                      std::string& s)
{
    const FrameTable table = TableOfFrame(code);
    // TableOfFrame tests kinds 'O', 'R' and 'N' first, so only other kinds with plane 'D' reach
    // this branch.
    if (table == FrameTable::SatelliteData) {
        q = code[0] == 'T' ? " Tangential Topocentric" : " Tangential Geocentric";
        r = std::string(AxesWord(code[2])) + CorrectionsWord(code[3]) + " Coordinates";
        s = "Z +|- : satellite behind|in front";
        return;
    }
    switch (code[0]) {
    case '0':
        q = CentricText(centre);
        r = "Center : " + BodyName(centre);
        break;
    case 'N':
        r = "Topocentric data for Navigation";
        q = r;
        // Navigation clears s, while rising/setting below returns with r and s as the caller
        // passed them.
        s.clear();
        return;
    case 'O':
        q = "Orbital Elements referred to the ecliptic of " + ElementsEcliptic(code[1]);
        r = "Heliocentric Osculating Orbital Elements";
        s = code[1] == '1' ? "referred to the Mean Ecliptic and Equinox of the Date"
                           : "referred to the Mean Ecliptic and Equinox of J2000";
        return;
    case 'R':
        q = "Rising, transit, setting";
        return;
    case 'T':
        q = "Topocentric ";
        r = "Topocentric Coordinates";
        break;
    // An unknown kind leaves q and r as passed in, and the coordinate words are appended to them.
    default:
        break;
    }
    AppendCoordinates(code, q, r);
    s = CorrectionsLine(code);
}
