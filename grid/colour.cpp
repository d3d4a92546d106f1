#include "grid/colour.h"

ColourRef SystemColour(SystemColourId id)
{
    switch (id) {
    case SystemColourId::Window: return MakeColourRef(255, 255, 255);
    case SystemColourId::WindowText: return MakeColourRef(0, 0, 0);
    case SystemColourId::Highlight: return MakeColourRef(0, 120, 215);
    case SystemColourId::HighlightText: return MakeColourRef(255, 255, 255);
    case SystemColourId::ButtonFace: return MakeColourRef(240, 240, 240);
    case SystemColourId::ButtonShadow: return MakeColourRef(160, 160, 160);
    }
    return 0;
}
