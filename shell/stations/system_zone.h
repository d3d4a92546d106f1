// Zone rules from the system's zone database, and the seam through which
// the "2-Where" page reads the system's own zone and the year of its rules.
#pragma once

#include "shell/stations/zone_rules.h"

#include "core/seams/scoped_install.h"

#include <QByteArray>

#include <optional>

class QTimeZone;

// The rules of `zone` in `year`: the standard offset is the smaller of the
// offsets of 15 January and 15 July, the daylight bias the difference to
// the larger; each switch is dated by the weekday of the month it falls on
// (week 5 when it is the last one) at the local clock time just before it.
ZoneRules ZoneRulesInYear(const QTimeZone& zone, int year);
// The rules of `zone` from `year` on: those of ZoneRulesInYear, each switch
// in the first form that dates the zone's switches in each of `years`
// years from `year` (the weekday it falls on, as the nth or as the last of
// the month, or for a switch at 0:00 the weekday before at 24:00: Santiago
// switches on the first Saturday of April at 24:00, which is not always
// the first Sunday at 0:00). Where no form does, or the zone's offsets
// change in those years, the forms of `year` itself.
ZoneRules LastingZoneRules(const QTimeZone& zone, int year, int years = 15);
// LastingZoneRules of a zone of the database by its name ("Europe/Paris");
// nothing when the system does not know the name.
std::optional<ZoneRules> NamedZoneRules(const QByteArray& ianaId, int year);

class ZoneRulesSource {
public:
    virtual ~ZoneRulesSource() = default;
    // The rules of the system's time zone from this year on.
    virtual ZoneRules systemZone() const = 0;
    // The year whose rules the page takes.
    virtual int year() const = 0;
};

// The system's zone and the year of the program's clock (TheClock) unless a
// test installed its own.
const ZoneRulesSource& ZoneSource();
// Installs a source (nullptr: back to the system) and returns the one it
// replaces. The caller keeps ownership.
ZoneRulesSource* InstallZoneRulesSource(ZoneRulesSource* source);
using ScopedZoneRulesSource = ScopedInstall<ZoneRulesSource, &InstallZoneRulesSource>;

// A fixed zone and year, for tests.
class FixedZoneRulesSource : public ZoneRulesSource {
public:
    FixedZoneRulesSource(ZoneRules rules, int year) : rules_(rules), year_(year) {}
    ZoneRules systemZone() const override { return rules_; }
    int year() const override { return year_; }

private:
    ZoneRules rules_;
    int year_;
};
