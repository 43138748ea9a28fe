// Sweeps thousands of generated wells through the design answers and holds
// each answer to the plain check itself:
//
//  - the critical level against an exact scan that computes the check at
//    every millimetre of the well, at the deepest accepted level and at each
//    zone border with the floats either side of it: the same status and
//    millimetres, and the same levels named as not computable; and against
//    the scan of every millimetre the answer was found with before, which
//    counted a level that cannot be computed as a failure: the same answer
//    wherever the well has no such level and fails in more than a sliver
//    (that scan computed the levels H − k mm, floats a little off those the
//    texts of the millimetres convert to, and could miss a sliver);
//  - the printed level put back as the text of H0: the check holds there
//    (or cannot be computed there), at every deeper millimetre at which it
//    computes, and fails a millimetre above it (or a failure lies between
//    the two millimetres);
//  - the printed required mass put back as the text of m_dop: the check
//    holds (or cannot be computed, as the answer says), and fails with
//    0,1 kg less.
//
// The wells: random soils and wells, free and from the catalogue, 1 to 8 m
// deep (some to 60 m, a few to 1500 m), with and without friction; cones of
// height 0; wells balanced exactly (F = G_k + G_гр) at one millimetre, and
// wells that fail only in a sliver of levels, their m_dop found by a search
// over the floats. Then a few wells up to
// 10^15 m tall, timed only.
//
//   critical_level_sweep [WELLS] [SEED]

#include "calc/Calculation.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "calc/Verdict.h"
#include "design/DesignAnalysis.h"
#include "design/DesignTexts.h"
#include "design/LevelGrid.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using design::CriticalLevel;
using design::Evaluation;
using design::WellInputs;
using Clock = std::chrono::steady_clock;

// A decimal text with `decimals` decimals, drawn uniformly from [low, high].
std::string decimal(std::mt19937_64& random, double low, double high, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    std::uniform_int_distribution<long long> units(std::llround(low * scale),
                                                   std::llround(high * scale));
    return design::decimalText(units(random), decimals);
}

enum class Family { Ordinary, ConeOfHeightZero, Balanced, Sliver, Deep, Tall };

calc::InputTexts randomWell(std::mt19937_64& random, Family family)
{
    calc::InputTexts t;
    std::uniform_int_distribution<int> percent(0, 99);
    if (percent(random) < 20) {
        t.soil = {"18", "40", "22", "25", "20", "12"};
    } else {
        t.soil = {decimal(random, 14, 22, 1), decimal(random, 0, 45, 1), decimal(random, 0, 35, 1),
                  decimal(random, 0, 40, 1),  decimal(random, 0, 30, 1), decimal(random, 6, 13, 1)};
        if (percent(random) < 10)
            t.soil[1] = t.soil[2] = t.soil[3] = t.soil[4] = "0";  // no friction at all
    }
    if (percent(random) < 25) {
        static const std::vector<std::string> kCatalogue[]{
            {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"},
            {"48,5", "21,1", "6,7", "0,6", "0,5", "0,23", "0,3", "0,91", "0,63"},
            {"67,8", "25,8", "24,9", "0,6", "0,5", "0,23", "0,3", "1,11", "0,63"}};
        const auto& row = kCatalogue[random() % 3];
        std::copy(row.begin(), row.end(), t.well.begin());
    } else {
        const std::string outer = decimal(random, 0.6, 1.5, 2);
        const double outerValue = calc::parseNumber(outer);
        t.well = {decimal(random, 20, 300, 1), decimal(random, 5, 120, 1),
                  decimal(random, 0, 120, 1),  decimal(random, 0.1, 0.6, 2),
                  decimal(random, 0.2, 1, 2),  decimal(random, 0, 0.4, 2),
                  decimal(random, 0, 0.8, 2),  outer,
                  decimal(random, 0.3, outerValue, 2)};
    }
    if (family == Family::ConeOfHeightZero)
        t.well[calc::well_row::heightCone] = "0";
    if (family == Family::Sliver && percent(random) < 70) {
        // Light dry soil, heavy and rough below the water, no friction on the
        // rings above it: the margin is least inside the cylindrical part.
        t.soil = {decimal(random, 1, 8, 1),   decimal(random, 0, 40, 1), decimal(random, 0, 3, 1),
                  decimal(random, 20, 40, 1), decimal(random, 20, 40, 1), decimal(random, 15, 25, 1)};
    }
    const double height = family == Family::Tall     ? 100 + static_cast<double>(random() % 1400)
                          : family == Family::Deep   ? 10 + static_cast<double>(random() % 50)
                          : family == Family::Sliver ? 1 + static_cast<double>(random() % 2000) / 1000
                                                     : 1 + static_cast<double>(random() % 7000) / 1000;
    t.wellHeight = decimal(random, height, height + 0.999, 3);
    t.waterLevel = decimal(random, 0, calc::parseNumber(t.wellHeight) * 0.99, 3);
    t.extraMassOn = percent(random) < 30;
    t.extraMass = t.extraMassOn ? decimal(random, 0, 400, 1) : "0";
    return t;
}

const Evaluation evaluateWithMass(const WellInputs& well, float level, float mass)
{
    WellInputs loaded = well;
    loaded.extraMassOn = true;
    loaded.inputs.extraMass = mass;
    return design::evaluateAtLevel(loaded, level);
}

// The float m_dop at which F − G_k − G_гр is exactly zero at `level`, found
// by bisection over the floats (the denominator falls as the mass grows).
std::optional<float> balancingMass(const WellInputs& well, float level)
{
    const auto denominator = [&](uint32_t bits) {
        return evaluateWithMass(well, level, std::bit_cast<float>(bits)).denominator;
    };
    uint32_t low = 0, high = std::bit_cast<uint32_t>(1e9f);
    if (!(denominator(low) > 0) || !(denominator(high) < 0))
        return std::nullopt;
    while (high - low > 1) {
        const uint32_t middle = low + (high - low) / 2;
        (denominator(middle) > 0 ? low : high) = middle;
    }
    const Evaluation e = evaluateWithMass(well, level, std::bit_cast<float>(high));
    if (e.outcome != Evaluation::Outcome::Fault ||
        e.fault.cause != design::CalculationFault::Cause::BalancedForces)
        return std::nullopt;
    return std::bit_cast<float>(high);
}

struct Reference;
Reference exactScan(const WellInputs& well);

// The float m_dop just short of the one from which the check holds at every
// level: the check then fails only in a sliver around the level where its
// margin is least, which may lie inside a zone, between the levels a coarse
// search computes.
std::optional<float> sliverMass(const WellInputs& well);

// The exact scan: every millimetre, the deepest level, the zone borders.
struct Reference {
    std::map<float, Evaluation> levels;
    std::optional<float> failure;  // the deepest failing level
    int64_t lastMillimetre = 0;
};

Reference exactScan(const WellInputs& well)
{
    Reference ref;
    const float bottom = design::deepestLevel(well);
    const auto add = [&](float level) {
        if (level >= 0 && level <= bottom && !ref.levels.count(level))
            ref.levels.emplace(level, design::evaluateAtLevel(well, level));
    };
    int64_t k = 0;
    for (; design::levelOfMillimetres(k) <= bottom; ++k)
        add(design::levelOfMillimetres(k));
    ref.lastMillimetre = k - 1;
    add(bottom);
    const calc::FlotationCase& c = well.inputs;
    for (float border : {c.heightTelescope,
                         static_cast<float>(static_cast<double>(c.heightTelescope) + c.heightCone)}) {
        add(border);
        add(std::nextafter(border, 0.0f));
        add(std::nextafter(border, c.wellHeight));
    }
    for (const auto& [level, e] : ref.levels) {
        if (e.fails())
            ref.failure = level;
    }
    return ref;
}

std::optional<float> sliverMass(const WellInputs& well)
{
    WellInputs loaded = well;
    loaded.extraMassOn = true;
    const auto failsSomewhere = [&loaded](uint32_t bits) {
        loaded.inputs.extraMass = std::bit_cast<float>(bits);
        return exactScan(loaded).failure.has_value();
    };
    uint32_t low = 0, high = std::bit_cast<uint32_t>(1e5f);
    if (!failsSomewhere(low) || failsSomewhere(high))
        return std::nullopt;
    while (high - low > 1) {
        const uint32_t middle = low + (high - low) / 2;
        (failsSomewhere(middle) ? low : high) = middle;
    }
    return std::bit_cast<float>(low);
}

// The scan the critical level was found with before it was bounded: the
// levels H − k mm as floats, the deepest level, the surface and the zone
// borders, from the bottom up to the first level where the check is not met
// (a level that cannot be computed counted as not met, as it was then), that
// level and the one below it narrowed by bisection over the floats, the
// answer the millimetre at or below the holding one.
CriticalLevel previousScan(const WellInputs& well)
{
    const float bottom = design::deepestLevel(well);
    std::vector<float> levels{bottom, 0.0f};
    for (long step = 1;; ++step) {
        const double level = static_cast<double>(well.inputs.wellHeight) - step * 0.001;
        if (level <= 0)
            break;
        levels.push_back(static_cast<float>(level));
    }
    const calc::FlotationCase& c = well.inputs;
    for (float border : {c.heightTelescope,
                         static_cast<float>(static_cast<double>(c.heightTelescope) + c.heightCone)})
        levels.insert(levels.end(), {border, std::nextafter(border, 0.0f),
                                     std::nextafter(border, c.wellHeight)});
    std::erase_if(levels, [bottom](float level) { return !(level >= 0 && level <= bottom); });
    std::sort(levels.begin(), levels.end(), std::greater<>());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    const auto holds = [&well](float level) { return design::evaluateAtLevel(well, level).met(); };

    CriticalLevel result;
    result.status = CriticalLevel::Status::NoLevel;
    if (!holds(levels.front()))
        return result;
    const auto failing = std::find_if(levels.begin() + 1, levels.end(),
                                      [&holds](float level) { return !holds(level); });
    if (failing == levels.end()) {
        result.status = CriticalLevel::Status::AnyLevel;
        return result;
    }
    uint32_t low = std::bit_cast<uint32_t>(*failing), high = std::bit_cast<uint32_t>(*(failing - 1));
    while (high - low > 1) {
        const uint32_t middle = low + (high - low) / 2;
        (holds(std::bit_cast<float>(middle)) ? high : low) = middle;
    }
    const float crossing = std::bit_cast<float>(high);
    int64_t k = std::max<int64_t>(0, static_cast<int64_t>(std::floor(crossing * 1000.0)) - 1);
    while (design::levelOfMillimetres(k) < crossing)
        ++k;
    result.millimetres = k;
    if (design::levelOfMillimetres(k) <= levels.front())
        result.status = CriticalLevel::Status::Found;
    return result;
}

// The answer the exact scan gives.
CriticalLevel referenceLevel(const Reference& ref)
{
    CriticalLevel level;
    if (!ref.failure) {
        level.status = CriticalLevel::Status::AnyLevel;
        return level;
    }
    int64_t k = 0;
    while (design::levelOfMillimetres(k) <= *ref.failure)
        ++k;
    level.millimetres = k;
    level.status = k <= ref.lastMillimetre ? CriticalLevel::Status::Found
                                           : CriticalLevel::Status::NoLevel;
    return level;
}

// Every level the exact scan cannot compute below the failure lies in a run
// of the answer with its reason, and every run holds only such levels.
bool sameUncomputable(const Reference& ref, const CriticalLevel& level)
{
    size_t listed = 0;
    for (auto it = ref.failure ? ref.levels.upper_bound(*ref.failure) : ref.levels.begin();
         it != ref.levels.end(); ++it) {
        bool inRun = false;
        for (const auto& run : level.uncomputable) {
            if (it->first >= run.shallowest && it->first <= run.deepest) {
                if (it->second.outcome != Evaluation::Outcome::Fault || !(it->second.fault == run.fault))
                    return false;
                inRun = true;
            }
        }
        if (it->second.outcome == Evaluation::Outcome::Fault) {
            ++listed;
            if (!inRun && level.unlistedUncomputable == 0)
                return false;
        }
    }
    return listed > 0 || level.uncomputable.empty();
}

// The printed level put back as the text of H0, and the millimetres below
// and above it, by the check itself.
bool levelHoldsAsPrinted(const calc::InputTexts& texts, const Reference& ref,
                         const CriticalLevel& level)
{
    const auto byText = [&texts](const std::string& waterLevel) {
        calc::InputTexts t = texts;
        t.waterLevel = waterLevel;
        calc::FlotationCase c;
        try {
            if (calc::runCalculation(c, t).status != calc::kInputsAccepted)
                return std::optional<bool>(false);
        } catch (const calc::FloatingPointError&) {
            return std::optional<bool>();  // cannot be computed
        }
        return std::optional<bool>(calc::decideVerdict(c).met);
    };
    const auto failsBetween = [&ref](float from, float to) {  // from ≤ level < to
        for (auto it = ref.levels.lower_bound(from); it != ref.levels.end() && it->first < to; ++it) {
            if (it->second.fails())
                return true;
        }
        return false;
    };
    const float printed = design::levelOfMillimetres(level.millimetres);
    switch (level.status) {
    case CriticalLevel::Status::Found: {
        if (byText(design::criticalLevelText(level)) == std::optional<bool>(false))
            return false;
        if (failsBetween(printed, std::numeric_limits<float>::max()))
            return false;  // a deeper level fails
        return level.millimetres == 0 ||
               failsBetween(design::levelOfMillimetres(level.millimetres - 1), printed);
    }
    case CriticalLevel::Status::AnyLevel:
        return !failsBetween(0, std::numeric_limits<float>::max());
    case CriticalLevel::Status::NoLevel:
        return ref.failure && *ref.failure >= design::levelOfMillimetres(ref.lastMillimetre);
    default:
        return false;
    }
}

// The printed mass put back as the text of m_dop.
bool massHoldsAsPrinted(const calc::InputTexts& texts, const design::RequiredMass& mass)
{
    const auto byText = [&texts](const std::string& extraMass) {
        calc::InputTexts t = texts;
        t.extraMassOn = true;
        t.extraMass = extraMass;
        calc::FlotationCase c;
        try {
            if (calc::runCalculation(c, t).status != calc::kInputsAccepted)
                return std::optional<bool>(false);
        } catch (const calc::FloatingPointError&) {
            return std::optional<bool>();
        }
        return std::optional<bool>(calc::decideVerdict(c).met);
    };
    switch (mass.status) {
    case design::RequiredMass::Status::Found: {
        const auto at = byText(design::requiredMassText(mass));
        if (at.has_value() != !mass.uncomputable.has_value() || at == std::optional<bool>(false))
            return false;
        return mass.tenths == 0 || byText(design::decimalText(mass.tenths - 1, 1)) == std::optional<bool>(false);
    }
    case design::RequiredMass::Status::BeyondSearch:
        return byText(design::decimalText(design::kLargestSearchedTenths, 1)) == std::optional<bool>(false);
    case design::RequiredMass::Status::NotHelping:
        return byText("3,4028234E+38") == std::optional<bool>(false);
    case design::RequiredMass::Status::NoAnswer:
        break;
    }
    return false;
}

struct Tally {
    long wells = 0, refused = 0, compared = 0, levelsDiffer = 0, uncomputableDiffer = 0,
         printedLevelWrong = 0, printedMassWrong = 0, cutShort = 0, namingUncomputable = 0,
         massUncomputable = 0, balancedMade = 0, sliversMade = 0,
         sliversInside = 0, changedWhereUncomputable = 0, changedInSliver = 0,
         changedOtherwise = 0;
    long long evaluations = 0, referenceEvaluations = 0;
    int mostEvaluations = 0;
    double searchSeconds = 0, referenceSeconds = 0;
};

void sweepOne(const calc::InputTexts& texts, bool sliver, Tally& tally, bool report)
{
    ++tally.wells;
    const design::PreparedWell prepared = design::prepareWell(texts);
    if (!prepared.well) {
        ++tally.refused;
        return;
    }
    const WellInputs& well = *prepared.well;
    const auto searchStart = Clock::now();
    const CriticalLevel level = design::findCriticalLevel(well);
    tally.searchSeconds += std::chrono::duration<double>(Clock::now() - searchStart).count();
    const auto referenceStart = Clock::now();
    const Reference ref = exactScan(well);
    tally.referenceSeconds += std::chrono::duration<double>(Clock::now() - referenceStart).count();

    ++tally.compared;
    tally.evaluations += level.evaluations;
    tally.referenceEvaluations += static_cast<long long>(ref.levels.size());
    tally.mostEvaluations = std::max(tally.mostEvaluations, level.evaluations);
    tally.cutShort += level.cutShort;
    tally.namingUncomputable += !level.uncomputable.empty();

    const CriticalLevel expected = referenceLevel(ref);
    const CriticalLevel previous = previousScan(well);
    const bool asBefore = previous.status == level.status &&
                          (level.status != CriticalLevel::Status::Found ||
                           previous.millimetres == level.millimetres);
    if (!asBefore) {
        const bool anyUncomputable = std::any_of(
            ref.levels.begin(), ref.levels.end(),
            [](const auto& entry) { return entry.second.outcome == Evaluation::Outcome::Fault; });
        // A sliver may fail at one float only: the levels H − k mm the scan
        // computed before are floats a little off those the texts of the
        // millimetres convert to, and missed it.
        ++(anyUncomputable ? tally.changedWhereUncomputable
           : sliver        ? tally.changedInSliver
                           : tally.changedOtherwise);
        if (!anyUncomputable && !sliver && report) {
            std::printf("  before: H=%s H0=%s well=", texts.wellHeight.c_str(), texts.waterLevel.c_str());
            for (const auto& v : texts.well)
                std::printf("%s;", v.c_str());
            std::printf(" soil=");
            for (const auto& v : texts.soil)
                std::printf("%s;", v.c_str());
            std::printf(" m_dop=%s: now %s, before %s\n", texts.extraMassOn ? texts.extraMass.c_str() : "",
                        design::criticalLevelText(level).c_str(),
                        design::criticalLevelText(previous).c_str());
        }
    }
    const bool levelSame = expected.status == level.status &&
                           (level.status != CriticalLevel::Status::Found ||
                            expected.millimetres == level.millimetres);
    const bool uncomputableSame = sameUncomputable(ref, level);
    const bool printedLevel = levelHoldsAsPrinted(texts, ref, level);
    const design::RequiredMass mass = design::findRequiredMass(well);
    tally.massUncomputable += mass.uncomputable.has_value();
    const bool printedMass = massHoldsAsPrinted(texts, mass);
    tally.levelsDiffer += !levelSame;
    tally.uncomputableDiffer += !uncomputableSame;
    tally.printedLevelWrong += !printedLevel;
    tally.printedMassWrong += !printedMass;
    if (report && !(levelSame && uncomputableSame && printedLevel && printedMass)) {
        std::printf("  differs: H=%s H0=%s well=", texts.wellHeight.c_str(), texts.waterLevel.c_str());
        for (const auto& v : texts.well)
            std::printf("%s;", v.c_str());
        std::printf(" soil=");
        for (const auto& v : texts.soil)
            std::printf("%s;", v.c_str());
        std::printf(" m_dop=%s: search %s, exact %s%s%s%s\n",
                    texts.extraMassOn ? texts.extraMass.c_str() : "",
                    design::criticalLevelText(level).c_str(),
                    design::criticalLevelText(expected).c_str(),
                    uncomputableSame ? "" : ", other levels not computable",
                    printedLevel ? "" : ", printed level does not hold",
                    printedMass ? "" : ", printed mass does not hold");
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const long wells = argc > 1 ? std::atol(argv[1]) : 5000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2024);
    Tally tally;
    for (long i = 0; i < wells; ++i) {
        const int kind = static_cast<int>(i % 200);
        const Family family = kind < 120   ? Family::Ordinary
                              : kind < 150 ? Family::ConeOfHeightZero
                              : kind < 180 ? Family::Balanced
                              : kind < 190 ? Family::Sliver
                              : kind < 199 ? Family::Deep
                                           : Family::Tall;
        calc::InputTexts texts = randomWell(random, family);
        if (family == Family::Balanced) {
            const design::PreparedWell prepared = design::prepareWell(texts);
            // A few millimetres tried: F − G_k − G_гр is zero at one only
            // where F − G_гр happens to be a float.
            for (int attempt = 0; prepared.well && attempt < 20; ++attempt) {
                const float bottom = design::deepestLevel(*prepared.well);
                const int64_t k = static_cast<int64_t>(random() % static_cast<uint64_t>(
                    std::max<int64_t>(1, std::llround(bottom * 1000))));
                if (const auto mass = balancingMass(*prepared.well, design::levelOfMillimetres(k))) {
                    texts.extraMassOn = true;
                    texts.extraMass = calc::shortestNumberText(*mass);
                    ++tally.balancedMade;
                    break;
                }
            }
        }
        if (family == Family::Sliver) {
            const design::PreparedWell prepared = design::prepareWell(texts);
            if (prepared.well) {
                if (const auto mass = sliverMass(*prepared.well)) {
                    texts.extraMassOn = true;
                    texts.extraMass = calc::shortestNumberText(*mass);
                    ++tally.sliversMade;
                    WellInputs loaded = *prepared.well;
                    loaded.extraMassOn = true;
                    loaded.inputs.extraMass = *mass;
                    tally.sliversInside += exactScan(loaded).failure > 0.0f;
                }
            }
        }
        sweepOne(texts, family == Family::Sliver, tally, true);
    }

    std::printf("Critical level and required mass against the plain check (%ld wells)\n", tally.wells);
    std::printf("  refused by the input check           %8ld\n", tally.refused);
    std::printf("  compared                             %8ld\n", tally.compared);
    std::printf("    balanced exactly at a millimetre   %8ld\n", tally.balancedMade);
    std::printf("    failing in a sliver only           %8ld (below the surface %ld)\n",
                tally.sliversMade, tally.sliversInside);
    std::printf("    naming levels not computable       %8ld\n", tally.namingUncomputable);
    std::printf("    with a mass not computable         %8ld\n", tally.massUncomputable);
    std::printf("  critical level differs from the scan %8ld\n", tally.levelsDiffer);
    std::printf("  differs from the scan before it was bounded:\n");
    std::printf("    at wells with a level not computable %6ld\n", tally.changedWhereUncomputable);
    std::printf("    at wells failing in a sliver only  %8ld\n", tally.changedInSliver);
    std::printf("    at other wells                     %8ld\n", tally.changedOtherwise);
    std::printf("  levels not computable differ         %8ld\n", tally.uncomputableDiffer);
    std::printf("  printed level does not hold          %8ld\n", tally.printedLevelWrong);
    std::printf("  printed mass does not hold           %8ld\n", tally.printedMassWrong);
    std::printf("  searches cut short                   %8ld\n", tally.cutShort);
    std::printf("  runs of the calculation per search   %8.1f (most %d; the exact scan %.1f)\n",
                static_cast<double>(tally.evaluations) / static_cast<double>(tally.compared),
                tally.mostEvaluations,
                static_cast<double>(tally.referenceEvaluations) / static_cast<double>(tally.compared));
    std::printf("  time per well: search %.1f µs, exact scan %.1f µs\n",
                tally.searchSeconds / static_cast<double>(tally.compared) * 1e6,
                tally.referenceSeconds / static_cast<double>(tally.compared) * 1e6);

    std::printf("\nTall wells (the default well, H0 = 1,5 m): the whole analysis\n");
    for (const char* height : {"2", "1000", "100000", "10000000", "1E+12", "1E+15", "1E+20"}) {
        calc::InputTexts texts;
        texts.soil = {"18", "40", "22", "25", "20", "12"};
        texts.well = {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"};
        texts.wellHeight = height;
        texts.waterLevel = "1,5";
        const auto start = Clock::now();
        const design::DesignAnalysis a = design::analyseDesign(texts);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("  H = %-9s %9.3f ms  %5d runs  H0кр: %s; mдоп: %s\n", height, seconds * 1e3,
                    a.level.evaluations, design::criticalLevelText(a.level).c_str(),
                    design::requiredMassText(a.mass).c_str());
    }
    const bool good = tally.levelsDiffer + tally.uncomputableDiffer + tally.printedLevelWrong +
                          tally.printedMassWrong + tally.changedOtherwise ==
                      0;
    return good ? 0 : 1;
}
