#include "app/ListDockWidth.h"

#include "app/DrawingPane.h"
#include "app/WellListPanel.h"
#include "ui/ScreenFit.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

#include <algorithm>

ListDockWidth::ListDockWidth(QMainWindow& window, DrawingPane& drawing, int designedWidth)
    : QObject(&window), window_(window), drawing_(drawing), designedWidth_(designedWidth)
{
}

void ListDockWidth::showPanel(WellListPanel& panel)
{
    if (!panel_) {
        panel_ = &panel;
        window_.addDockWidget(Qt::RightDockWidgetArea, &panel);
        connect(&panel, &QDockWidget::topLevelChanged, this, &ListDockWidth::share);
        connect(&panel, &WellListPanel::widthForEveryColumnChanged, this, &ListDockWidth::share);
        // The drawing made or taken away changes what the window's own part
        // may give up; the window's screen and frame, what it has.
        window_.centralWidget()->installEventFilter(this);
        window_.installEventFilter(this);
    }
    panel.show();
    share();
    if (panel.isFloating())
        return;
    const int wanted =
        window_.centralWidget()->maximumWidth() + separatorWidth() + panel.widthForEveryColumn();
    ui::enlargeWithinScreen(window_, {wanted, 0});
    window_.resizeDocks({&panel}, {panel.widthForEveryColumn()}, Qt::Horizontal);
}

bool ListDockWidth::eventFilter(QObject* watched, QEvent* event)
{
    const bool ownPartChanged =
        watched == window_.centralWidget() && event->type() == QEvent::LayoutRequest;
    const bool windowChanged = watched == &window_ && event->type() == QEvent::Resize;
    if (ownPartChanged || windowChanged)
        share();
    return false;
}

void ListDockWidth::share()
{
    const bool docked = panel_ && panel_->isVisible() && !panel_->isFloating();
    drawing_.setBlankWidth(docked ? DrawingPane::BlankWidth::None : DrawingPane::BlankWidth::Strip);
    const int most = docked ? ownPartMostWidth() : QWIDGETSIZE_MAX;
    QWidget& ownPart = *window_.centralWidget();
    if (ownPart.maximumWidth() != most)
        ownPart.setMaximumWidth(most);
}

int ListDockWidth::ownPartMostWidth() const
{
    const QScreen* screen = window_.screen();
    const int least = window_.centralWidget()->minimumSizeHint().width();
    if (!screen)
        return std::max(least, designedWidth_);
    const QMargins frame = ui::windowFrame(window_);
    const int room = screen->availableGeometry().width() - frame.left() - frame.right();
    const int leftForOwnPart = room - separatorWidth() - panel_->widthForEveryColumn();
    return std::max(least, std::min(leftForOwnPart, designedWidth_));
}

int ListDockWidth::separatorWidth() const
{
    return window_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window_);
}
