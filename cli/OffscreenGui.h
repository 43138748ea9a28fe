#pragma once

#include "platform/WindowlessDrawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <optional>

namespace cli {

// Qt's font and image machinery for the pictures of the batch checker: a
// QGuiApplication, on the platform for drawing without a window
// (platform/WindowlessDrawing.h) unless QT_QPA_PLATFORM names another, so
// that no display is needed. Made only when pictures are asked
// for; a plain check starts no Qt at all. None of the command's own arguments
// reach Qt.
//
// Run from cron, a service or a bare container, the checker often has no
// XDG_RUNTIME_DIR, and Qt would say so on standard error, where the user
// looks for the checker's own messages. It then gets a private folder of its
// own (owner only, removed at the end) for the run.
class OffscreenGui {
public:
    explicit OffscreenGui(char* programName) : argv_{programName, nullptr}
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && platform::kWindowlessQtPlatform)
            qputenv("QT_QPA_PLATFORM", platform::kWindowlessQtPlatform);
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtimeFolder_.emplace();
            if (runtimeFolder_->isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder_->path()));
        }
        application_.emplace(argc_, argv_);
    }
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    int argc_ = 1;
    char* argv_[2];
    std::optional<QTemporaryDir> runtimeFolder_;
    std::optional<QGuiApplication> application_;
};

}  // namespace cli
