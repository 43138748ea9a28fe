#include "app/TOProge.h"

#include "app/Pictures.h"
#include "app/WindowFonts.h"

#include <QLabel>
#include <QVBoxLayout>

TOProge* OProge = nullptr;

namespace {

const QString kCaption = QStringLiteral("О программе");
const QString kRightsNotice = QStringLiteral("© ПолиКолодец, 2026 (www.polykolodets.example)");

// Sizes in pixels at 96 dpi.
constexpr QSize kClientSize{419, 205};
constexpr QPoint kFirstPosition{324, 313};
constexpr int kBannerHeight = 113;
constexpr int kNoticeTop = 160;

}  // namespace

TOProge::TOProge(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OProge"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint);
    setFont(fonts::windowFont());

    // The banner is drawn on a transparent ground, so the window's own
    // colour shows around the mark and the letters.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setFixedHeight(kBannerHeight);
    Image1->setAccessibleName(QStringLiteral("ПолиКолодец"));

    Label2 = new QLabel(kRightsNotice, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(fonts::largeBoldFont());
    Label2->setAlignment(Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Image1);
    layout->addSpacing(kNoticeTop - kBannerHeight);
    layout->addWidget(Label2);
    layout->addStretch();

    resize(kClientSize);
    move(kFirstPosition);
}

void TOProge::showEvent(QShowEvent* event)
{
    // The banner is drawn when the window is first shown, not at start-up.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(pictures::aboutBanner(devicePixelRatio()));
    QDialog::showEvent(event);
}
