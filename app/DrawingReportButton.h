#pragma once

class QScrollArea;
class QToolButton;

// «В отчет» over the drawing of the well: a small button at the top left of
// the drawing's scroll box, where the drawing leaves the sky above the
// ground empty. It is shown while a drawing is, and puts the report with
// the drawing appended on the screen.
QToolButton* addDrawingReportButton(QScrollArea& drawingBox);
