#pragma once

#include "report/print/PageDecoration.h"

namespace reportpage {

// «Стр. N из M» at the foot of every page, under the middle of the text,
// which gives up the foot's height on every page for it.
class NumberedPages final : public PageDecoration {
public:
    PagePlan plan(const PagePlan& plain, const QPageLayout& layout) const override;
    void paint(QPainter& painter, const PageFrame& frame, int index, int count) const override;
};

}  // namespace reportpage
