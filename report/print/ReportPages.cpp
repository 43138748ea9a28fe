#include "report/print/ReportPages.h"

#include <algorithm>
#include <stdexcept>

ReportPages::ReportPages(const reportpage::PageFrame& frame,
                         const reportpage::PageDecoration* decoration)
    : frame_(frame), decoration_(decoration)
{
}

void ReportPages::add(std::unique_ptr<PartPages> part, int used)
{
    parts_.push_back({std::move(part), count_});
    count_ += used;
}

std::pair<const PartPages*, int> ReportPages::locate(int index) const
{
    if (index < 0 || index >= count_)
        throw std::out_of_range("no such page of the report");
    const auto after = std::upper_bound(parts_.begin(), parts_.end(), index,
                                        [](int page, const Part& part) { return page < part.firstPage; });
    const Part& part = *std::prev(after);
    return {part.pages.get(), index - part.firstPage};
}
