// Declarations of the library's own implementations, one group of files per
// theory family, under the same names and signatures as the public
// functions. dispatch.cpp builds the real function table from them.
#pragma once

#include <string>
#include <vector>

namespace ephemlib::impl {

#define EPHEMLIB_FUNCTION(attributes, result, name, parameters, arguments) attributes result name parameters;
#include "ephemlib/functions.def"
#undef EPHEMLIB_FUNCTION

} // namespace ephemlib::impl
