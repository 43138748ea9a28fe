#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The file dialogs of the well list, behind an interface so that tests can
// answer them. Every dialog is modal over `parent`; an empty optional means
// the user cancelled. Lists are CSV tables or Excel workbooks (.xlsx).
class ListDialogs {
public:
    virtual ~ListDialogs() = default;

    // «Открыть список колодцев…», opened in the folder of `near` (may be empty).
    virtual std::optional<QString> chooseListToOpen(QWidget* parent, const QString& near) = 0;
    // Which sheet of the workbook `book` holds the list, of its `sheets`
    // (more than one); asked when such a workbook is opened.
    virtual std::optional<QString> chooseSheet(QWidget* parent, const QString& book,
                                               const QStringList& sheets) = 0;
    // «Сохранить список как…», opened with the file name `path`.
    virtual std::optional<QString> chooseListToSave(QWidget* parent, const QString& path) = 0;
    // «Экспорт результатов…», opened with the file name `path`.
    virtual std::optional<QString> chooseResultsFile(QWidget* parent, const QString& path) = 0;
    // «Импорт сети (LandXML, SWMM)…»: the network file, in the folder of `near`.
    virtual std::optional<QString> chooseNetworkToImport(QWidget* parent, const QString& near) = 0;
    // What the network `file` holds (`found`), and the line's groundwater
    // elevation the user gives for it (empty: none).
    virtual std::optional<QString> askGroundwaterElevation(QWidget* parent, const QString& file,
                                                           const QString& found) = 0;
};

// The system's file dialogs.
class QtListDialogs final : public ListDialogs {
public:
    std::optional<QString> chooseListToOpen(QWidget* parent, const QString& near) override;
    std::optional<QString> chooseSheet(QWidget* parent, const QString& book,
                                       const QStringList& sheets) override;
    std::optional<QString> chooseListToSave(QWidget* parent, const QString& path) override;
    std::optional<QString> chooseResultsFile(QWidget* parent, const QString& path) override;
    std::optional<QString> chooseNetworkToImport(QWidget* parent, const QString& near) override;
    std::optional<QString> askGroundwaterElevation(QWidget* parent, const QString& file,
                                                   const QString& found) override;
};
