// The three texts that describe the page's frame: the frame text shown
// beside "Coordinate", and the first and last title lines of its ephemeris
// worksheet.
#pragma once

#include "ephemeris/positions/frame_code.h"

#include "core/bodies/body_id.h"

#include <string>

// Rebuilds the texts for the centre and the code. Some codes keep the
// earlier title lines (rising and setting keeps both).
void FrameDescription(BodyId centre, const FrameCode& code, std::string& frameText,
                      std::string& titleLine, std::string& subtitleLine);
