#include "report/rtf/PageMargins.h"

#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {
constexpr char kProperty[] = "rtfPageMarginsMm";
}

QMarginsF pageMargins(const QTextDocument& document)
{
    const QVariant stored = document.property(kProperty);
    if (stored.canConvert<QMarginsF>() && stored.isValid())
        return stored.value<QMarginsF>();
    return {kDefaultPageMarginMm, kDefaultPageMarginMm, kDefaultPageMarginMm,
            kDefaultPageMarginMm};
}

void setPageMargins(QTextDocument& document, const QMarginsF& millimetres)
{
    document.setProperty(kProperty, QVariant::fromValue(millimetres));
}

void clearPageMargins(QTextDocument& document)
{
    document.setProperty(kProperty, QVariant());
}

void copyPageMargins(const QTextDocument& from, QTextDocument& to)
{
    to.setProperty(kProperty, from.property(kProperty));
}

}  // namespace rtf
