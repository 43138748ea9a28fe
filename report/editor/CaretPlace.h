#pragma once

class QTextCursor;

namespace reporteditor {

// Where the caret stands as the user sees it: the display line, wrapped
// lines counted separately, and the character offset within that line, both
// from 0.
struct CaretPlace {
    int line = 0;
    int column = 0;
};

// The place of the cursor's position (the end of its selection), by the
// layout the document has now.
CaretPlace caretPlace(const QTextCursor& cursor);

}  // namespace reporteditor
