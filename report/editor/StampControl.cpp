#include "report/editor/StampControl.h"

#include "report/editor/CardSettings.h"
#include "report/editor/QtStampDialogs.h"
#include "report/filling/ReportDescription.h"
#include "report/print/SheetDrawing.h"
#include "report/print/TitleBlock.h"
#include "ui/EnterPressesButton.h"
#include "ui/ProgramSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QToolBar>
#include <QToolButton>

namespace reporteditor {

StampControl::StampControl(QToolBar& toolBar, ui::MessageBoxes& messageBoxes, QWidget* window)
    : QObject(window), window_(window),
      systemDialogs_(std::make_unique<QtStampDialogs>(messageBoxes)),
      dialogs_(systemDialogs_.get())
{
    const QSettings settings = ui::programSettings();
    card_ = loadCard(settings);
    pages_.emplace(card_);

    toolBar.addSeparator();
    frameAndStamp_ = new QCheckBox(QStringLiteral("Рамка и штамп"), &toolBar);
    frameAndStamp_->setObjectName(QStringLiteral("FrameAndStamp"));
    frameAndStamp_->setToolTip(
        QStringLiteral("Печатать отчет в рамке с основной надписью по карточке штампа"));
    frameAndStamp_->setChecked(loadStampOn(settings));
    toolBar.addWidget(frameAndStamp_);

    stampCommand_ = new QAction(QStringLiteral("Штамп…"), &toolBar);
    stampCommand_->setObjectName(QStringLiteral("Stamp"));
    stampCommand_->setToolTip(
        QStringLiteral("Карточка штампа: организация, объект, шифр, наименование, подписи"));
    toolBar.addAction(stampCommand_);
    auto* button = qobject_cast<QToolButton*>(toolBar.widgetForAction(stampCommand_));
    button->setObjectName(QStringLiteral("Stamp"));
    button->setAccessibleName(stampCommand_->text());
    ui::pressOnEnter(*button);

    connect(frameAndStamp_, &QCheckBox::toggled, this, &StampControl::stampToggled);
    connect(stampCommand_, &QAction::triggered, this, &StampControl::editCard);
}

StampControl::~StampControl() = default;

bool StampControl::stamped() const { return frameAndStamp_->isChecked(); }

QString StampControl::objectName() const
{
    return stamped() ? QString::fromStdString(card_.object) : QString();
}

rtf::DocumentInfo StampControl::documentInfo(const QString& wellName) const
{
    return stamped() ? reportdoc::describeReport(card_, wellName) : rtf::DocumentInfo{};
}

ReportOutput StampControl::output(const QTextDocument& report) const
{
    if (!stamped())
        return {};
    // A report built before the box was ticked says nothing of itself yet.
    rtf::DocumentInfo info = rtf::documentInfo(report);
    if (info.isEmpty())
        info = reportdoc::describeReport(card_, {});
    return {&*pages_, {info.title, info.company, info.subject}};
}

std::optional<QMarginsF> StampControl::drawnFromEdgesMm() const
{
    if (!stamped())
        return std::nullopt;
    using namespace reportpage;
    // The frame's lines, half of a thick one outside it, and on the left the
    // additional columns.
    const qreal halfLine = kThickLineMm / 2;
    const QMarginsF frame = kSheetFrameMm - QMarginsF(halfLine, halfLine, halfLine, halfLine);
    return frame - QMarginsF(kSideCaptionWidthMm + kSideEntryWidthMm, 0, 0, 0);
}

void StampControl::editCard()
{
    const std::optional<reportcard::ProjectCard> edited = dialogs_->editCard(window_, card_);
    if (!edited)
        return;
    card_ = *edited;
    pages_.emplace(card_);
    QSettings settings = ui::programSettings();
    saveCard(settings, card_);
}

void StampControl::stampToggled(bool on)
{
    QSettings settings = ui::programSettings();
    saveStampOn(settings, on);
}

}  // namespace reporteditor
