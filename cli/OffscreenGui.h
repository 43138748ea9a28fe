#pragma once

#include <QGuiApplication>

#include <optional>

namespace cli {

// Qt's font and image machinery for the pictures of the batch checker: a
// QGuiApplication, on the offscreen platform unless QT_QPA_PLATFORM names
// another, so that no display is needed. Made only when pictures are asked
// for; a plain check starts no Qt at all. None of the command's own arguments
// reach Qt.
class OffscreenGui {
public:
    explicit OffscreenGui(char* programName) : argv_{programName, nullptr}
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_.emplace(argc_, argv_);
    }
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    int argc_ = 1;
    char* argv_[2];
    std::optional<QGuiApplication> application_;
};

}  // namespace cli
