#pragma once

#include "report/print/PageDecoration.h"
#include "report/print/PartPages.h"
#include "report/print/ReportPageGeometry.h"

#include <memory>
#include <utility>
#include <vector>

// A report laid out whole for one paint device, every page at hand: its
// parts' pages (PartPages.h) one after the other, in the frame of the page
// layout and with the decoration they were laid out for (none for plain
// pages), which must outlive them. Page positions are relative to the
// top-left corner of the printable area, in device pixels.
class ReportPages {
public:
    ReportPages(const reportpage::PageFrame& frame,
                const reportpage::PageDecoration* decoration = nullptr);

    // Adds the first `used` pages of a laid-out part.
    void add(std::unique_ptr<PartPages> part, int used);

    int count() const { return count_; }
    const reportpage::PageFrame& frame() const { return frame_; }
    const reportpage::PageDecoration* decoration() const { return decoration_; }

    // The laid-out part that holds page `index` of the report, and the
    // number of that page within the part.
    std::pair<const PartPages*, int> locate(int index) const;

private:
    struct Part {
        std::unique_ptr<PartPages> pages;
        int firstPage;  // its first page's number in the report
    };

    reportpage::PageFrame frame_;
    const reportpage::PageDecoration* decoration_;
    std::vector<Part> parts_;
    int count_ = 0;
};
