#include "design/CriticalLevel.h"

#include "calc/ComputeFlotation.h"
#include "design/LevelGrid.h"
#include "design/LevelSearch.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace design {

namespace {

// The zones from the surface down: the telescope, the cone, the cylindrical
// part, and the sliver below it that the rounding of h_в leaves in no zone.
// The order in which H0 meets them, as the zone tests read it.
int depthOrder(int waterZone) { return waterZone == 0 ? 3 : waterZone - 1; }

// The millimetres 0..last split by water zone, the deepest zone first.
std::vector<MillimetreRange> zonesDeepestFirst(const WellInputs& well, int64_t last)
{
    calc::FlotationCase c = well.inputs;
    try {
        calc::computeCylinderAndRings(c);  // h_в, which the zone tests read
    } catch (const calc::FloatingPointError&) {
        return {{0, last}};  // no level computes: one range of faults
    }
    const auto orderAt = [&c](int64_t millimetres) {
        c.waterLevel = levelOfMillimetres(millimetres);
        return depthOrder(calc::waterZoneOf(c));
    };
    // The first millimetre of each zone, by bisection: the order never
    // decreases with depth.
    const auto firstFrom = [&](int order) {
        int64_t low = -1, high = last + 1;  // below `order` at low, at or past it at high
        while (high - low > 1) {
            const int64_t middle = low + (high - low) / 2;
            (orderAt(middle) >= order ? high : low) = middle;
        }
        return high;
    };
    std::vector<MillimetreRange> zones;
    int64_t end = last + 1;
    for (int order = 3; order >= 0; --order) {
        const int64_t first = order == 0 ? 0 : firstFrom(order);
        if (first < end)
            zones.push_back({first, end - 1});
        end = std::min(end, first);
    }
    return zones;
}

// The levels searched beside the millimetres: the deepest accepted level,
// and each zone border with the floats either side of it.
std::vector<float> extraLevels(const WellInputs& well, float bottom)
{
    const calc::FlotationCase& c = well.inputs;
    std::vector<float> levels{bottom};
    const float borders[]{c.heightTelescope,
                          static_cast<float>(static_cast<double>(c.heightTelescope) + c.heightCone)};
    for (float border : borders) {
        levels.push_back(border);
        levels.push_back(std::nextafter(border, 0.0f));
        levels.push_back(std::nextafter(border, c.wellHeight));
    }
    std::erase_if(levels, [bottom](float level) { return !(level >= 0 && level <= bottom); });
    return levels;
}

// The levels deeper than `failure` (all, without one) that cannot be
// computed, gathered into runs of neighbours with one reason.
void gatherUncomputable(const LevelSearch& search, std::optional<float> failure,
                        CriticalLevel& result)
{
    const auto& levels = search.levels();
    auto it = failure ? levels.upper_bound(*failure) : levels.begin();
    std::optional<UncomputableLevels> run;
    const auto close = [&] {
        if (!run)
            return;
        if (result.uncomputable.size() < kListedUncomputable)
            result.uncomputable.push_back(*run);
        else
            ++result.unlistedUncomputable;
        run.reset();
    };
    for (; it != levels.end(); ++it) {
        const Evaluation& e = it->second;
        if (e.outcome != Evaluation::Outcome::Fault) {
            close();
            continue;
        }
        if (run && run->fault == e.fault) {
            run->deepest = it->first;
            continue;
        }
        close();
        run = UncomputableLevels{it->first, it->first, e.fault};
    }
    close();
}

}  // namespace

CriticalLevel findCriticalLevel(const WellInputs& well)
{
    CriticalLevel result;
    if (!limitsAccepted(well))
        return result;
    const float bottom = deepestLevel(well);
    if (!(bottom < levelOfMillimetres(kMillimetreLimit))) {
        result.status = CriticalLevel::Status::TooTall;
        return result;
    }

    LevelSearch search(well);
    std::optional<float> failure;
    for (float level : extraLevels(well, bottom)) {
        if (search.at(level).fails() && (!failure || level > *failure))
            failure = level;
    }
    const int64_t lastMillimetre = firstMillimetreBelow(bottom) - 1;
    // A failing border level leaves only the millimetres below it to search.
    const float floor = failure.value_or(-1.0f);
    for (const MillimetreRange& zone : zonesDeepestFirst(well, lastMillimetre)) {
        if (levelOfMillimetres(zone.last) <= floor)
            break;
        if (const auto deeper = search.deepestFailure(zone, floor)) {
            failure = deeper;
            break;
        }
    }

    if (!failure) {
        result.status = CriticalLevel::Status::AnyLevel;
    } else {
        result.millimetres = firstMillimetreBelow(*failure);
        result.status = result.millimetres <= lastMillimetre ? CriticalLevel::Status::Found
                                                             : CriticalLevel::Status::NoLevel;
    }
    gatherUncomputable(search, failure, result);
    result.evaluations = search.evaluations();
    result.cutShort = search.cutShort();
    return result;
}

}  // namespace design
