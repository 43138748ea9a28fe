#pragma once

#include "calc/ReportValueTexts.h"
#include "report/filling/ReportInputs.h"

#include <QList>
#include <QString>

// The texts the report build inserts into the template, with their places.
// Every number is a value text formatted once per build, so a value reads
// the same wherever it appears and the formulas show the printed numbers.
namespace reportdoc {

struct Insertion {
    int line;
    int column;
    QString text;
};

// The template head: inputs, ring count, well weight, pressure coefficients,
// reduced height. Head lines are never moved by the section selection.
QList<Insertion> headInsertions(const calc::ReportValueTexts& values, const ReportInputs& source);

// The kept zone section of the case's water zone, in the line numbers after
// the section selection (the section then starts at line 43). Empty for a
// case in which no water zone applied.
QList<Insertion> zoneInsertions(int waterZone, const calc::ReportValueTexts& values);

// The tail: the stability-factor formula, the sign against 1.5 and the
// verdict, at lines that depend on the kept section's length.
QList<Insertion> verdictInsertions(const calc::FlotationCase& record,
                                   const calc::ReportValueTexts& values);

}  // namespace reportdoc
