#include "ui/PictureFileIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QSize kShown{12, 20};

// Writes a picture filled with one colour, so that a test can tell which
// file an icon drew from.
void writePicture(const QString& path, QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path));
}

QRgb centreOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

class PictureFileIconTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
};

TEST_F(PictureFileIconTest, EachScaleDrawsFromItsOwnFile)
{
    writePicture(path("well.png"), kShown, Qt::red);
    writePicture(path("well@2x.png"), kShown * 2, Qt::blue);
    const QIcon icon = ui::pictureFileIcon(path("well.png"), kShown);

    const QPixmap ordinary = icon.pixmap(kShown, 1.0);
    EXPECT_EQ(ordinary.size(), kShown);
    EXPECT_EQ(ordinary.devicePixelRatio(), 1.0);
    EXPECT_EQ(centreOf(ordinary), QColor(Qt::red).rgb());

    const QPixmap sharp = icon.pixmap(kShown, 2.0);
    EXPECT_EQ(sharp.size(), kShown * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(centreOf(sharp), QColor(Qt::blue).rgb());

    EXPECT_EQ(icon.actualSize(QSize(100, 100)), kShown);
    EXPECT_EQ(icon.actualSize(QSize(6, 100)), QSize(6, 10));
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{kShown});
}

TEST_F(PictureFileIconTest, TheFileIsReadWhenTheIconIsFirstDrawnAndHiDpiFallsBackToIt)
{
    const QIcon icon = ui::pictureFileIcon(path("late.png"), kShown);
    // Nothing has been read yet: the picture may still be written.
    writePicture(path("late.png"), kShown, Qt::green);

    QPixmap screen(40, 40);
    screen.setDevicePixelRatio(2.0);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        icon.paint(&painter, QRect(QPoint(0, 0), kShown));
    }
    EXPECT_EQ(screen.toImage().pixel(5, 5), QColor(Qt::green).rgb())
        << "with no @2x file the ordinary picture is drawn, enlarged";
}

TEST_F(PictureFileIconTest, ADisabledPictureIsDerivedByTheStyle)
{
    writePicture(path("button.png"), kShown, Qt::red);
    const QIcon icon = ui::pictureFileIcon(path("button.png"), kShown);

    const QPixmap disabled = icon.pixmap(kShown, 1.0, QIcon::Disabled);
    EXPECT_EQ(disabled.size(), kShown);
    EXPECT_NE(centreOf(disabled), QColor(Qt::red).rgb());
    EXPECT_EQ(centreOf(icon.pixmap(kShown, 1.0)), QColor(Qt::red).rgb());
}

TEST_F(PictureFileIconTest, AMissingFileDrawsNothing)
{
    const QIcon icon = ui::pictureFileIcon(path("missing.png"), kShown);
    EXPECT_TRUE(icon.pixmap(kShown, 1.0).isNull());
    QPixmap screen(20, 20);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    icon.paint(&painter, screen.rect());  // no crash, nothing drawn
    painter.end();
    EXPECT_EQ(screen.toImage().pixel(10, 10), QColor(Qt::white).rgb());
}

}  // namespace
