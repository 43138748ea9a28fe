#pragma once

#include "report/card/ProjectCard.h"
#include "report/print/ReportOutput.h"
#include "report/print/StampedPages.h"
#include "report/rtf/DocumentInfo.h"

#include <QMarginsF>
#include <QObject>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QTextDocument;
class QToolBar;
class QWidget;

namespace ui {
class MessageBoxes;
}

namespace reporteditor {

class StampDialogs;

// The stamped pages of the report window: the check box «Рамка и штамп» and
// the command «Штамп…» at the end of the tool bar, and the project card
// they stand for, kept in the program's settings (CardSettings.h) from one
// run to the next. While the box is ticked, the printed and previewed pages
// carry the frame and title block filled from the card, a PDF printed to a
// file names the card's title, organisation and object, and a report built
// names the object under its title and the card's texts among its RTF
// file's properties; unticked, the report is as it always was.
class StampControl : public QObject {
    Q_OBJECT

public:
    StampControl(QToolBar& toolBar, ui::MessageBoxes& messageBoxes, QWidget* window);
    ~StampControl() override;

    QCheckBox* frameAndStamp() const { return frameAndStamp_; }
    QAction* stampCommand() const { return stampCommand_; }
    // The dialog «Штамп»; the system's unless a test sets its own.
    void setDialogs(StampDialogs& dialogs) { dialogs_ = &dialogs; }

    bool stamped() const;
    const reportcard::ProjectCard& card() const { return card_; }

    // What a report built now takes from the card: the object for its head
    // and what its file says about itself (ReportDescription.h); nothing
    // while the box is unticked.
    QString objectName() const;
    rtf::DocumentInfo documentInfo(const QString& wellName) const;

    // How `report` is printed: on stamped pages, with its own information as
    // a PDF's metadata, while the box is ticked; plain pages otherwise. Valid
    // until the card changes.
    ReportOutput output(const QTextDocument& report) const;
    // While the box is ticked, how near to the paper's edges the stamped
    // sheets are drawn, in millimetres: there the printer must print, and
    // the preview show what it prints (ReportPrinter.h).
    std::optional<QMarginsF> drawnFromEdgesMm() const;

    // «Штамп…»: the card in its dialog; a card left with OK is kept.
    void editCard();

private:
    void stampToggled(bool on);

    QWidget* window_;
    std::unique_ptr<StampDialogs> systemDialogs_;
    StampDialogs* dialogs_;
    QCheckBox* frameAndStamp_;
    QAction* stampCommand_;
    reportcard::ProjectCard card_;
    std::optional<reportpage::StampedPages> pages_;
};

}  // namespace reporteditor
