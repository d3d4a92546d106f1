#include "impl.h"
#include "satellite_support.h"
namespace ephemlib::impl {
bool MarsSat(double, int, double st[6]) { return sat::FailWithZeroState(st); }
bool JupiterFaint(double, int, double st[6]) { return sat::FailWithZeroState(st); }
bool UranusSat(double, int, double st[6]) { return sat::FailWithZeroState(st); }
}
