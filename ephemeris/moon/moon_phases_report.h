// The phases of the Moon, year after year, with the eclipse buttons of the
// new and full Moons that may bring an eclipse.
#pragma once

class WorksheetWriter;

// Every lunation from the last new Moon before 1 January of firstYear, 0h
// TT, to the last new Moon not later than 1 January of firstYear + years
// (with that lunation's quarters and full Moon).
void ReportMoonPhases(int firstYear, WorksheetWriter& writer, int years);
