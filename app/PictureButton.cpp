#include "app/PictureButton.h"

#include "ui/EnterPressesButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {
constexpr int kMargin = 4;      // between the bevel and the picture or the caption
constexpr int kSpacing = 4;     // between the picture and the caption
}  // namespace

PictureButton::PictureButton(const QString& caption, const QIcon& picture, QSize pictureSize,
                             QWidget* parent)
    : QToolButton(parent)
{
    setText(caption);
    setIcon(picture);
    setIconSize(pictureSize);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    ui::pressOnEnter(*this);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);

    // The bevel and the focus frame as the style draws them, without content.
    QStyleOptionToolButton bevel = option;
    bevel.text.clear();
    bevel.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, bevel);

    const QRect inside = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRect textBounds =
        painter.fontMetrics().boundingRect(inside, textFlags, text());
    const int contentHeight = iconSize().height() + kSpacing + textBounds.height();
    int top = inside.top() + (inside.height() - contentHeight) / 2;
    if (option.state & QStyle::State_Sunken)
        top += 1;  // the content moves with a pressed bevel

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QRect pictureRect(inside.left() + (inside.width() - iconSize().width()) / 2, top,
                            iconSize().width(), iconSize().height());
    icon().paint(&painter, pictureRect, Qt::AlignCenter, mode);

    const QRect textRect(inside.left(), pictureRect.bottom() + 1 + kSpacing, inside.width(),
                         textBounds.height());
    painter.drawItemText(textRect, textFlags, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}
