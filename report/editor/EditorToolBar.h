#pragma once

class QAction;
class QActionGroup;
class QToolBar;

namespace reporteditor {

// The commands of the report window's tool bar, under the names the window
// knows them by, in their order on the bar.
struct EditorActions {
    QAction* TBCreate;
    QAction* TBOpen;
    QAction* MSave;
    QAction* TBPrint;
    QAction* ToolButton1;  // print preview
    QAction* TBCut;
    QAction* TBCopy;
    QAction* TBPaste;
    QAction* EditUndo1;  // the undo command of the TBUndo button and Ctrl+Z
    QAction* TBFont;
    QAction* TBLeft;
    QAction* TBCenter;
    QAction* TBRight;
    QActionGroup* alignment;  // TBLeft, TBCenter and TBRight: exactly one is down
};

// Fills the tool bar with the report window's thirteen buttons, each with its
// tooltip; the commands are connected by the window.
EditorActions buildEditorToolBar(QToolBar& toolBar);

// Gives the buttons their pictures. The window does it when it is first
// shown, so that the program's start-up does not wait for pictures of a
// window the user may never open.
void loadEditorPictures(const EditorActions& actions);

}  // namespace reporteditor
