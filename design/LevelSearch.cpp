#include "design/LevelSearch.h"

#include "calc/Verdict.h"
#include "design/CubicRange.h"
#include "design/LevelGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace design {

namespace {

// The coarse grid: this many gaps per zone. Four levels settle a cubic, so
// a few more are enough; the rest is spent where the margin nears zero.
constexpr int64_t kCoarseGaps = 4;

// How far the computed margin and denominator may stray from the polynomial
// through exact values: every force is rounded to a float at each of a few
// steps, so a generous 256 units in the last place of the sum of the forces.
constexpr double kRoundingAllowance = 256.0 / (1 << 24);

// Forces below this leave room for the cubic to grow between its points
// without overflowing the float they are stored in.
constexpr double kLargestSettledForce = 1e36;

double marginOf(const Evaluation& e)
{
    return static_cast<double>(e.friction) - calc::kRequiredStabilityFactor * e.denominator;
}

}  // namespace

LevelSearch::LevelSearch(const WellInputs& acceptedWell) : well_(acceptedWell) {}

const Evaluation& LevelSearch::at(float level)
{
    auto found = levels_.find(level);
    if (found == levels_.end()) {
        ++evaluations_;
        found = levels_.emplace(level, evaluateAtLevel(well_, level)).first;
    }
    return found->second;
}

std::optional<float> LevelSearch::deepestFailure(const MillimetreRange& zone, float floor)
{
    zoneTop_ = levelOfMillimetres(zone.first);
    zoneBottom_ = levelOfMillimetres(zone.last);
    const int64_t span = zone.last - zone.first;
    const int64_t gaps = std::min(span, kCoarseGaps);
    // zone.first + span·i/gaps, rounded down, without overflowing.
    std::vector<int64_t> grid;
    for (int64_t i = 0; i <= gaps; ++i)
        grid.push_back(gaps == 0 ? zone.first : zone.first + span / gaps * i + span % gaps * i / gaps);
    for (int64_t millimetres : grid)
        at(levelOfMillimetres(millimetres));

    for (size_t i = grid.size(); i-- > 0;) {
        const float level = levelOfMillimetres(grid[i]);
        if (level <= floor)
            return std::nullopt;
        if (at(level).fails())
            return level;
        if (i > 0) {
            if (const auto failure = failureBetween(grid[i - 1], grid[i], floor))
                return failure;
        }
    }
    return std::nullopt;
}

// The deepest failing level strictly between the levels of `shallow` and
// `deep` millimetres, both computed already: none when the gap is settled,
// else the deeper half searched first.
std::optional<float> LevelSearch::failureBetween(int64_t shallow, int64_t deep, float floor)
{
    const float top = levelOfMillimetres(shallow);
    const float bottom = levelOfMillimetres(deep);
    if (deep - shallow < 2 || bottom <= floor || std::nextafter(top, bottom) >= bottom ||
        settled(top, bottom))
        return std::nullopt;
    if (evaluations_ >= kLevelSearchBudget) {
        cutShort_ = true;
        return std::nextafter(bottom, 0.0f);
    }
    const int64_t middle = shallow + (deep - shallow) / 2;
    const float middleLevel = levelOfMillimetres(middle);
    at(middleLevel);
    if (const auto failure = failureBetween(middle, deep, floor))
        return failure;
    if (middleLevel > floor && at(middleLevel).fails())
        return middleLevel;
    return failureBetween(shallow, middle, floor);
}

// True when no level strictly between `shallow` and `deep` (both computed
// already, in the zone searched) fails or cannot be computed, or, between
// two levels that cannot be computed for one reason, when every level there
// is taken to be such a level.
bool LevelSearch::settled(float shallow, float deep)
{
    const auto top = levels_.find(shallow);
    const auto bottom = levels_.find(deep);
    const Evaluation& upper = top->second;
    const Evaluation& lower = bottom->second;
    if (!upper.computed() || !lower.computed())
        return !upper.computed() && !lower.computed() && upper.outcome == lower.outcome &&
               upper.fault == lower.fault;

    // Up to four computed levels of the zone on each side, nearest first.
    using Node = std::pair<float, const Evaluation*>;
    std::array<Node, 4> above{}, below{};
    size_t aboveCount = 0, belowCount = 0;
    for (auto it = top; it->first >= zoneTop_ && aboveCount < 4; --it) {
        if (it->second.computed())
            above[aboveCount++] = {it->first, &it->second};
        if (it == levels_.begin())
            break;
    }
    for (auto it = bottom; it != levels_.end() && it->first <= zoneBottom_ && belowCount < 4; ++it) {
        if (it->second.computed())
            below[belowCount++] = {it->first, &it->second};
    }
    if (aboveCount + belowCount < 4)
        return false;
    // Two each side where there are.
    const size_t fromAbove = std::min(aboveCount, 4 - std::min<size_t>(belowCount, 2));
    std::array<CubicPoint, 4> margin{}, denominator{};
    double weights = 0, friction = 0;  // the largest terms of each
    for (size_t i = 0; i < 4; ++i) {
        const auto& [level, e] = i < fromAbove ? above[i] : below[i - fromAbove];
        margin[i] = {level, marginOf(*e)};
        denominator[i] = {level, e->denominator};
        weights = std::max(weights, e->weightScale);
        friction = std::max(friction, std::fabs(static_cast<double>(e->friction)));
    }
    if (std::max(weights, friction) > kLargestSettledForce)
        return false;

    const double denominatorAllowance = kRoundingAllowance * weights;
    const ValueRange d = cubicRange(denominator, shallow, deep);
    if (d.high < -denominatorAllowance)
        return true;  // the weight outweighs the buoyant force throughout
    if (!(d.low > denominatorAllowance))
        return false;  // the denominator may be zero, or negative in places
    const double marginAllowance =
        kRoundingAllowance * (friction + calc::kRequiredStabilityFactor * weights);
    return cubicRange(margin, shallow, deep).low > marginAllowance;
}

}  // namespace design
