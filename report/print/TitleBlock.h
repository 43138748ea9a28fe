#pragma once

#include "report/card/ProjectCard.h"

#include <QMarginsF>
#include <QPointF>
#include <QSizeF>

// The frame and title blocks of a text document's sheets, as construction
// documentation is filed (ГОСТ Р 21.101, forms 5 and 6; ГОСТ 2.104, forms 2
// and 2а, have the same outline). All sizes in millimetres.
namespace reportpage {

class SheetDrawing;

// The frame: 20 mm from the left edge, which is bound, 5 mm from the others.
inline constexpr QMarginsF kSheetFrameMm{20, 5, 5, 5};

// The title block of the first sheet and of every later one, in the frame's
// bottom-right corner.
inline constexpr QSizeF kFirstSheetBlockMm{185, 40};
inline constexpr QSizeF kLaterSheetBlockMm{185, 15};

// The additional columns outside the frame's left line, bottom up: a column
// of captions 5 mm wide beside one of entries 7 mm wide.
inline constexpr qreal kSideCaptionWidthMm = 5;
inline constexpr qreal kSideEntryWidthMm = 7;
struct SideColumn {
    const char* caption;
    qreal height;
};
inline constexpr SideColumn kSideColumns[] = {
    {"Инв. № подл.", 25},
    {"Подп. и дата", 35},
    {"Взам. инв. №", 25},
};

// The first sheet's block with its bottom-right corner at `corner`: the
// sheet's changes (left, blank), the people who sign with the card's names
// and date, the document code, the object and the title, the stage, the
// sheet and the number of sheets, and the organisation. A one-sheet
// document leaves «Лист» blank.
void drawFirstSheetBlock(SheetDrawing& sheet, QPointF corner, const reportcard::ProjectCard& card,
                         int sheets);

// A later sheet's block with its bottom-right corner at `corner`: the changes,
// the document code and the sheet's number.
void drawLaterSheetBlock(SheetDrawing& sheet, QPointF corner, const reportcard::ProjectCard& card,
                         int sheetNumber);

// The additional columns, blank, with their bottom-right corner at `corner`
// (the frame's bottom-left).
void drawSideColumns(SheetDrawing& sheet, QPointF corner);

}  // namespace reportpage
