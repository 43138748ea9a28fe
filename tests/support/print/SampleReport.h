#pragma once

#include <QTextDocument>

#include <memory>

// Report-like rich text for the print tests and benchmark: a centred title,
// then `sections` sections of Russian text with headings, formula lines,
// values and a coloured right-aligned verdict, in several fonts and sizes.
// About five sections fill an A4 page; fifteen make a three-page report.
std::unique_ptr<QTextDocument> sampleReport(int sections);
