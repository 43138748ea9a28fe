#include "app/WellListView.h"

void WellListView::keyboardSearch(const QString& search)
{
    // No search by typing: see the class comment.
    (void)search;
}
