#include "core/bodies/body_id.h"

bool BodyValidityWindow(BodyId id, ValidityWindow& window) {
    if (id == PlutoId) {
        window = {2341972.5, 2488092.5};
        return true;
    }
    if (id >= CeresId && id % 100 == 0) {
        window = {2444200.5, 2473500.5};
        return true;
    }
    return false;
}

bool IsWithinValidityWindow(BodyId id, double jd) {
    ValidityWindow window{};
    if (!BodyValidityWindow(id, window)) {
        return true;
    }
    return jd >= window.firstJd && jd <= window.lastJd;
}
