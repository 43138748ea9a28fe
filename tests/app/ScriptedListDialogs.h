#pragma once

#include "app/ListDialogs.h"

#include <deque>
#include <vector>

// The list's file dialogs in tests: each answers from its script (an empty
// answer, or none scripted, is Cancel) and records the name it was opened
// with.
class ScriptedListDialogs final : public ListDialogs {
public:
    std::deque<std::optional<QString>> openAnswers, sheetAnswers, saveAnswers, resultsAnswers,
        networkAnswers, groundwaterAnswers;
    QString networkFound;  // what the last import said the network holds
    QStringList sheetsOffered;  // the sheets the last sheet question offered
    std::vector<QString> opened;  // the name each dialog was opened with

    std::optional<QString> chooseListToOpen(QWidget*, const QString& near) override
    {
        return next(openAnswers, near);
    }
    std::optional<QString> chooseSheet(QWidget*, const QString& book,
                                       const QStringList& sheets) override
    {
        sheetsOffered = sheets;
        return next(sheetAnswers, book);
    }
    std::optional<QString> chooseListToSave(QWidget*, const QString& path) override
    {
        return next(saveAnswers, path);
    }
    std::optional<QString> chooseResultsFile(QWidget*, const QString& path) override
    {
        return next(resultsAnswers, path);
    }

    std::optional<QString> chooseNetworkToImport(QWidget*, const QString& near) override
    {
        return next(networkAnswers, near);
    }
    std::optional<QString> askGroundwaterElevation(QWidget*, const QString& file,
                                                   const QString& found) override
    {
        networkFound = found;
        return next(groundwaterAnswers, file);
    }

private:
    std::optional<QString> next(std::deque<std::optional<QString>>& answers, const QString& name)
    {
        opened.push_back(name);
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
