/*
 * Settles a well's H and H0 as texts: from the difference of two elevations when both are there,
 * else from the typed value, else from a preset. readLevels runs a LevelReader for the height and
 * then the water level; inside it a problem travels as a thrown ElevationProblem, which readLevels
 * turns into a returned value, so the first one found ends the work. shownLevel stands apart from
 * this: it checks nothing against anything and answers an elevation it cannot read with an empty
 * text.
 */
#include "welltable/Elevations.h"

#include "calc/Blanks.h"
#include "calc/DecimalText.h"
#include "calc/Presets.h"
#include "text/Quoted.h"
#include "welltable/RowCheck.h"

namespace welltable {

namespace {

using calc::DecimalNumber;
using text::quoted;

// The level a row types: its text, unless the column is absent or blank.
std::optional<std::string_view> given(const std::optional<std::string_view>& typed)
{
    // Blanks only decide whether there is a value; the text comes back untrimmed.
    if (typed && !calc::trimBlanks(*typed).empty())
        return typed;
    return std::nullopt;
}

class LevelReader {
public:
    LevelReader(const RowElevations& elevations, const ColumnNames& names)
        : elevations_(elevations), names_(names)
    {
    }

    // H from z_ground − z_bottom, or the typed H.
    void readHeight(const std::optional<std::string_view>& typed, std::string& height)
    {
        const std::optional<std::string_view> typedHeight = given(typed);
        if (!elevations_.ground.empty() && !elevations_.bottom.empty()) {
            const DecimalNumber difference =
                number(elevations_.ground, Column::ZGround) - number(elevations_.bottom, Column::ZBottom);
            // Equal elevations are refused too: 99,10 − 99,10 leaves a height of zero.
            if (difference.sign() <= 0) {
                throw ElevationProblem{"отметка дна " + name(Column::ZBottom) + " " +
                                           std::string(elevations_.bottom) +
                                           " не ниже отметки земли " + name(Column::ZGround) +
                                           " " + std::string(elevations_.ground),
                                       Column::ZBottom};
            }
            // The call is needed even when H is typed, since it throws on a mismatch. The typed
            // text then goes on exactly as the row has it, not as the computed difference.
            const std::string text = agreed(difference, Column::H, Column::ZBottom, typedHeight);
            height = typedHeight ? std::string(*typed) : text;
        } else if (!typedHeight && (!elevations_.ground.empty() || !elevations_.bottom.empty())) {
            const Column missing = elevations_.ground.empty() ? Column::ZGround : Column::ZBottom;
            throw ElevationProblem{(missing == Column::ZGround ? "нет отметки земли " : "нет отметки дна ") +
                                       name(missing) + ": H = " + name(Column::ZGround) + " − " +
                                       name(Column::ZBottom),
                                   missing};
        } else {
            // The preset stands in only for an absent column: a cell that is present but blank is
            // passed on as it is.
            height = typed.value_or(calc::presets::kInitialWellHeight);
        }
    }

    // H0 from z_ground − z_gw, or the typed H0. The row's own H0 wins over
    // the line's groundwater elevation.
    void readLevel(const std::optional<std::string_view>& typed, std::string& level)
    {
        const std::optional<std::string_view> typedLevel = given(typed);
        // A line's elevation steps aside for a typed H0, whereas the row's own is kept and must
        // agree with it.
        const bool water =
            !elevations_.water.empty() && !(typedLevel && elevations_.waterOfLine);
        if (water && !elevations_.ground.empty()) {
            const DecimalNumber difference =
                number(elevations_.ground, Column::ZGround) - number(elevations_.water, Column::ZGw);
            // Unlike the height, a zero or negative difference is not refused here.
            const std::string text = agreed(difference, Column::H0, Column::ZGw, typedLevel);
            // Ground without water is no problem: H0 then falls to the typed value or the preset.
            level = typedLevel ? std::string(*typed) : text;
        } else if (water && !typedLevel) {
            const std::string rule =
                elevations_.waterOfLine
                    ? "H0 отсчитывается от нее до отметки УГВ " + std::string(elevations_.water)
                    : "H0 = " + name(Column::ZGround) + " − " + name(Column::ZGw);
            throw ElevationProblem{"нет отметки земли " + name(Column::ZGround) + ": " + rule,
                                   Column::ZGround};
        } else {
            level = typed.value_or(calc::presets::kInitialWaterLevel);
        }
    }

private:
    std::string name(Column column) const { return quoted(names_[static_cast<size_t>(column)]); }

    DecimalNumber number(std::string_view text, Column column) const
    {
        try {
            return DecimalNumber::fromText(text);
        } catch (const calc::ConversionError& e) {
            // readLevels catches nothing but ElevationProblem, so a conversion error has to be
            // rewrapped here, which also ties it to its column.
            throw ElevationProblem{
                columnConversionMessage(names_[static_cast<size_t>(column)], e), column};
        }
    }

    // The difference's text, checked against the typed level if there is one:
    // «H» 3,5 не согласуется с отметками: «z_ground» − «z_bottom» = 102,30 − 99,10 = 3,20.
    std::string agreed(const DecimalNumber& difference, Column levelColumn, Column lower,
                       const std::optional<std::string_view>& typedLevel) const
    {
        const std::string text = difference.text();
        // With 102,30 − 99,10 = 3,20, a typed 3,5 is refused. The typed level is parsed only here,
        // so an unreadable one is reported under its own column.
        if (typedLevel && !(number(*typedLevel, levelColumn) == difference)) {
            const std::string_view lowerText =
                lower == Column::ZBottom ? elevations_.bottom : elevations_.water;
            throw ElevationProblem{name(levelColumn) + " " +
                                       std::string(calc::trimBlanks(*typedLevel)) +
                                       " не согласуется с отметками: " + name(Column::ZGround) +
                                       " − " + name(lower) + " = " +
                                       std::string(elevations_.ground) + " − " +
                                       std::string(lowerText) + " = " + text,
                                   levelColumn};
        }
        return text;
    }

    // Held by reference: both must outlive the reader, which lives only within readLevels.
    const RowElevations& elevations_;
    const ColumnNames& names_;
};

}  // namespace

std::optional<ElevationProblem> readLevels(const RowElevations& elevations,
                                           const TypedLevels& typed, const ColumnNames& names,
                                           calc::InputTexts& texts)
{
    LevelReader reader(elevations, names);
    try {
        // The height is written before the level is read, so a problem with H0 leaves wellHeight
        // already changed.
        reader.readHeight(typed.height, texts.wellHeight);
        reader.readLevel(typed.level, texts.waterLevel);
    } catch (ElevationProblem& problem) {
        return std::move(problem);
    }
    return std::nullopt;
}

std::string shownLevel(std::string_view typed, std::string_view ground, std::string_view other)
{
    // A typed value wins without being compared with the elevations.
    if (!calc::trimBlanks(typed).empty())
        return std::string(typed);
    ground = calc::trimBlanks(ground);
    other = calc::trimBlanks(other);
    if (ground.empty() || other.empty())
        return {};
    try {
        return calc::differenceText(ground, other);
    } catch (const calc::ConversionError&) {
        return {};
    }
}

}  // namespace welltable
