#include "report/print/PrintLogo.h"

#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library have to be registered by hand; this has to
// happen outside any namespace.
static void registerPrintResources() { Q_INIT_RESOURCE(print); }

PrintLogo::PrintLogo()
{
    registerPrintResources();
    renderer_ = std::make_unique<QSvgRenderer>(QStringLiteral(":/print/logo.svg"));
    Q_ASSERT(renderer_->isValid());
}

PrintLogo::PrintLogo(PrintLogo&&) noexcept = default;
PrintLogo& PrintLogo::operator=(PrintLogo&&) noexcept = default;
PrintLogo::~PrintLogo() = default;

QSizeF PrintLogo::naturalSize() const { return renderer_->viewBoxF().size(); }

void PrintLogo::paint(QPainter& painter, const QRectF& box) const
{
    const QSizeF size = naturalSize().scaled(box.size(), Qt::KeepAspectRatio);
    renderer_->render(&painter, QRectF(box.topLeft(), size));
}
