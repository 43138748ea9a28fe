#include "report/editor/CardSettings.h"

#include <QSettings>

namespace reporteditor {

namespace {

QString keyOf(std::string_view field)
{
    return QStringLiteral("stamp/") + QString::fromLatin1(field.data(), qsizetype(field.size()));
}

const QString kStampOnKey = QStringLiteral("stamp/on");

}  // namespace

reportcard::ProjectCard loadCard(const QSettings& settings)
{
    reportcard::ProjectCard card;
    for (const reportcard::CardField& field : reportcard::kCardFields)
        card.*field.member = reportcard::oneLine(settings.value(keyOf(field.key)).toString().toStdString());
    return card;
}

void saveCard(QSettings& settings, const reportcard::ProjectCard& card)
{
    for (const reportcard::CardField& field : reportcard::kCardFields)
        settings.setValue(keyOf(field.key), QString::fromStdString(card.*field.member));
}

bool loadStampOn(const QSettings& settings) { return settings.value(kStampOnKey, false).toBool(); }

void saveStampOn(QSettings& settings, bool on) { settings.setValue(kStampOnKey, on); }

}  // namespace reporteditor
