#pragma once

#include "report/editor/EditorDialogs.h"

#include <deque>
#include <vector>

namespace reporteditor {

// A stand-in for the report window's dialogs in tests: each dialog takes its
// answer from a script (an empty answer is Cancel) and records how it was
// opened. A dialog with no scripted answer is cancelled, so a test never
// hangs on a dialog it did not expect.
class ScriptedEditorDialogs final : public EditorDialogs {
public:
    void answerOpen(std::optional<QString> file) { openAnswers_.push_back(std::move(file)); }
    void answerSave(std::optional<QString> file) { saveAnswers_.push_back(std::move(file)); }
    void answerFont(std::optional<FontChoice> font) { fontAnswers_.push_back(std::move(font)); }

    // The file name each save dialog was opened with.
    const std::vector<QString>& saveDialogNames() const { return saveDialogNames_; }
    // The font and colour each font dialog was loaded with.
    const std::vector<FontChoice>& fontDialogs() const { return fontDialogs_; }

    std::optional<QString> chooseFileToOpen(QWidget* parent) override;
    std::optional<QString> chooseFileToSave(QWidget* parent, const QString& fileName) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& current) override;

private:
    template <typename T>
    static std::optional<T> next(std::deque<std::optional<T>>& answers);

    std::deque<std::optional<QString>> openAnswers_;
    std::deque<std::optional<QString>> saveAnswers_;
    std::deque<std::optional<FontChoice>> fontAnswers_;
    std::vector<QString> saveDialogNames_;
    std::vector<FontChoice> fontDialogs_;
};

}  // namespace reporteditor
