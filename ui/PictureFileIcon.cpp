#include "ui/PictureFileIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <utility>

namespace ui {

namespace {

QString sharpVariantOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

class PictureFileEngine final : public QIconEngine {
public:
    PictureFileEngine(QString path, QSize size) : path_(std::move(path)), size_(size) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Never larger than drawn, smaller where the space asks for it.
        if (size.width() >= size_.width() && size.height() >= size_.height())
            return size_;
        return size_.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize&, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QPixmap normal = picture(scale > 1.0 ? kSharp : kOrdinary);
        // Derived anew each time, so that they follow a changed palette.
        return mode == QIcon::Normal ? normal : derived(normal, mode);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QString key() const override { return QStringLiteral("PictureFileEngine"); }

    QIconEngine* clone() const override { return new PictureFileEngine(*this); }

private:
    static constexpr int kOrdinary = 0;
    static constexpr int kSharp = 1;

    QPixmap picture(int variant)
    {
        QPixmap& loaded = pictures_[variant];
        if (!loaded.isNull())
            return loaded;
        if (variant == kSharp)
            loaded.load(sharpVariantOf(path_));
        if (loaded.isNull())
            loaded.load(path_);
        if (!loaded.isNull() && size_.width() > 0)
            loaded.setDevicePixelRatio(qreal(loaded.width()) / size_.width());
        return loaded;
    }

    static QPixmap derived(const QPixmap& picture, QIcon::Mode mode)
    {
        if (picture.isNull() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        generated.setDevicePixelRatio(picture.devicePixelRatio());
        return generated;
    }

    QString path_;
    QSize size_;
    std::array<QPixmap, 2> pictures_;  // ordinary and sharp, read when first asked for
};

}  // namespace

QIcon pictureFileIcon(const QString& path, QSize size)
{
    return QIcon(new PictureFileEngine(path, size));
}

}  // namespace ui
