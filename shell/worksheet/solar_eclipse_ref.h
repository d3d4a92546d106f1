// The handle through which worksheets and the graphics window share one
// solar eclipse: copies share the eclipse, and the last holder to let go
// destroys it.
#pragma once

#include <memory>

struct SolarEclipse;  // defined by the eclipse computations

using SolarEclipseRef = std::shared_ptr<SolarEclipse>;
