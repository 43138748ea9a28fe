#include "report/rtf/PageMargins.h"

#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {
constexpr char kProperty[] = "rtfPageMarginsMm";
}

QMarginsF pageMargins(const QTextDocument& document)
{
    return storedPageMargins(document).value_or(QMarginsF(
        kDefaultPageMarginMm, kDefaultPageMarginMm, kDefaultPageMarginMm, kDefaultPageMarginMm));
}

std::optional<QMarginsF> storedPageMargins(const QTextDocument& document)
{
    const QVariant stored = document.property(kProperty);
    if (stored.canConvert<QMarginsF>() && stored.isValid())
        return stored.value<QMarginsF>();
    return std::nullopt;
}

void setPageMargins(QTextDocument& document, const QMarginsF& millimetres)
{
    document.setProperty(kProperty, QVariant::fromValue(millimetres));
}

void clearPageMargins(QTextDocument& document)
{
    document.setProperty(kProperty, QVariant());
}

}  // namespace rtf
