#pragma once

#include <QString>

#include <optional>

class QWidget;

// The file dialogs of the well list, behind an interface so that tests can
// answer them. Every dialog is modal over `parent`; an empty optional means
// the user cancelled.
class ListDialogs {
public:
    virtual ~ListDialogs() = default;

    // «Открыть список колодцев…», opened in the folder of `near` (may be empty).
    virtual std::optional<QString> chooseListToOpen(QWidget* parent, const QString& near) = 0;
    // «Сохранить список как…», opened with the file name `path`.
    virtual std::optional<QString> chooseListToSave(QWidget* parent, const QString& path) = 0;
    // «Экспорт результатов…», opened with the file name `path`.
    virtual std::optional<QString> chooseResultsFile(QWidget* parent, const QString& path) = 0;
};

// The system's file dialogs.
class QtListDialogs final : public ListDialogs {
public:
    std::optional<QString> chooseListToOpen(QWidget* parent, const QString& near) override;
    std::optional<QString> chooseListToSave(QWidget* parent, const QString& path) override;
    std::optional<QString> chooseResultsFile(QWidget* parent, const QString& path) override;
};
