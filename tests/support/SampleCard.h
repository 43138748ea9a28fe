#pragma once

#include "report/card/ProjectCard.h"

namespace cardtest {

// A project card with every text set, as a design office fills it in.
inline reportcard::ProjectCard sampleCard()
{
    reportcard::ProjectCard card;
    card.organization = "ООО «Водоканалпроект»";
    card.object = "Канализация";
    card.code = "2024-05-НК.РР";
    card.stage = "Р";
    card.title = "Расчет колодцев";
    card.developer = "Иванов";
    card.checker = "Петров";
    card.normControl = "Сидорова";
    card.chiefEngineer = "Кузнецов";
    card.date = "05.24";
    return card;
}

}  // namespace cardtest
