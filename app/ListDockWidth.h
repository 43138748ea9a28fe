#pragma once

#include <QObject>

class DrawingPane;
class QMainWindow;
class WellListPanel;

// Shares the main window's width between its own part, the controls with
// the drawing beside them, and the list panel «Колодцы» docked beside it.
// The list gets the width that shows every column of it wherever the
// screen has that width: the drawing pane gives its width up first (all
// of it while blank, all but a strip while it holds a drawing), the
// controls never. Where the window is wider than both need, its own part
// keeps its designed width and the list takes the rest. A panel floating
// on its own takes nothing from the window.
class ListDockWidth : public QObject {
public:
    // `designedWidth`: the width of the window's own part as designed.
    ListDockWidth(QMainWindow& window, DrawingPane& drawing, int designedWidth);

    // Docks `panel` at the window's right, or shows it again, the window
    // growing as far as the list needs and its screen has room.
    void showPanel(WellListPanel& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void share();
    // The most the window's own part may take while the list is docked.
    int ownPartMostWidth() const;
    int separatorWidth() const;

    QMainWindow& window_;
    DrawingPane& drawing_;
    const int designedWidth_;
    WellListPanel* panel_ = nullptr;
};
