#include "design/DesignAnalysis.h"

namespace design {

DesignAnalysis analyseDesign(const calc::InputTexts& texts, const DesignOptions& options)
{
    concreteBallastTenths(0, options.ballastDensity);  // refuses an impossible ballast first
    DesignAnalysis analysis;
    PreparedWell prepared = prepareWell(texts);
    if (!prepared.well) {
        analysis.refusal = std::move(prepared.refusal);
        return analysis;
    }
    const WellInputs& well = *prepared.well;
    analysis.accepted = true;
    analysis.entered = prepared.entered;
    analysis.mass = findRequiredMass(well, options.ballastDensity);
    analysis.level = findCriticalLevel(well);
    if (options.chart) {
        std::vector<float> uncomputable;
        for (const UncomputableLevels& run : analysis.level.uncomputable)
            uncomputable.insert(uncomputable.end(), {run.shallowest, run.deepest});
        analysis.chart = chartStability(well, options.chartSamples, uncomputable);
    }
    analysis.sensitivity = analyseSensitivity(well);
    return analysis;
}

}  // namespace design
