#pragma once

#include <QTableView>

// The table of the panel «Колодцы». Typing into a cell edits it, as in a
// spreadsheet; it never jumps to another row whose text starts with what
// was typed (a «5» typed in H is a height, not a search).
class WellListView : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

    void keyboardSearch(const QString& search) override;
};
