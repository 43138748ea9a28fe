#pragma once

#include <QTextDocument>

namespace rtf {

// Turns a document's undo history off for the life of the pause and back to
// what it was afterwards. Loading or building a document is not an edit the
// user could undo; turning the history off also empties it.
class UndoPause {
public:
    explicit UndoPause(QTextDocument& document)
        : document_(document), wasEnabled_(document.isUndoRedoEnabled())
    {
        document_.setUndoRedoEnabled(false);
    }
    ~UndoPause() { document_.setUndoRedoEnabled(wasEnabled_); }
    UndoPause(const UndoPause&) = delete;
    UndoPause& operator=(const UndoPause&) = delete;

private:
    QTextDocument& document_;
    bool wasEnabled_;
};

}  // namespace rtf
