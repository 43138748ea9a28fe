#include "ui/DesignedPlacesLayout.h"

#include <QAbstractScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace ui {

DesignedPlacesLayout::DesignedPlacesLayout(QWidget* panel, QSize designedSize)
    : QLayout(panel), designedSize_(designedSize)
{
    setContentsMargins(0, 0, 0, 0);
}

DesignedPlacesLayout::~DesignedPlacesLayout()
{
    for (const Place& place : places_)
        delete place.item;
}

void DesignedPlacesLayout::keepPlace(QWidget* control)
{
    addChildWidget(control);
    places_.push_back({new QWidgetItem(control), control->geometry(), control->height(), 0});
    invalidate();
}

void DesignedPlacesLayout::keepPlaceScrolling(QAbstractScrollArea* control, int minimumHeight,
                                              int contentHeight)
{
    addChildWidget(control);
    places_.push_back({new QWidgetItem(control), control->geometry(),
                       std::min(minimumHeight, control->height()), contentHeight});
    invalidate();
}

void DesignedPlacesLayout::addItem(QLayoutItem* item)
{
    // QLayout::addWidget comes here: a widget keeps the place it stands at.
    const QRect place = item->widget() ? item->widget()->geometry() : item->geometry();
    places_.push_back({item, place, place.height(), 0});
}

QLayoutItem* DesignedPlacesLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? places_[static_cast<size_t>(index)].item : nullptr;
}

QLayoutItem* DesignedPlacesLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = places_[static_cast<size_t>(index)].item;
    places_.erase(places_.begin() + index);
    return item;
}

int DesignedPlacesLayout::count() const { return static_cast<int>(places_.size()); }

// Qt adds the panel's frame and margins to what a layout asks for.
QSize DesignedPlacesLayout::sizeHint() const
{
    const QWidget* panel = parentWidget();
    const QMargins margins = panel ? panel->contentsMargins() : QMargins();
    return designedSize_.shrunkBy(margins);
}

QSize DesignedPlacesLayout::minimumSize() const
{
    return sizeHint() - QSize(0, heightToGive());
}

int DesignedPlacesLayout::heightToGive() const
{
    int total = 0;
    for (const Place& place : places_)
        total += place.designed.height() - place.minimumHeight;
    return total;
}

void DesignedPlacesLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int canGive = heightToGive();
    const int lacking = std::clamp(sizeHint().height() - rect.height(), 0, canGive);

    // What each control gives: its share of the lack, the rounding left to
    // the last one that can give, so that the shares add up.
    std::vector<int> given(places_.size(), 0);
    int share = 0;
    for (size_t i = 0; i < places_.size(); ++i) {
        const int spare = places_[i].designed.height() - places_[i].minimumHeight;
        if (spare == 0)
            continue;
        given[i] = lacking * spare / canGive;
        share += given[i];
    }
    for (size_t i = places_.size(); i-- > 0 && share < lacking;) {
        const int room = places_[i].designed.height() - places_[i].minimumHeight - given[i];
        const int more = std::min(room, lacking - share);
        given[i] += more;
        share += more;
    }

    for (size_t i = 0; i < places_.size(); ++i) {
        const Place& place = places_[i];
        int moveUp = 0;
        for (size_t above = 0; above < places_.size(); ++above) {
            if (places_[above].designed.bottom() < place.designed.top())
                moveUp += given[above];
        }
        // The places are the panel's own coordinates, its frame included.
        QRect at = place.designed.translated(0, -moveUp);
        at.setHeight(place.designed.height() - given[i]);
        QWidget* control = place.item->widget();
        if (control && at.height() < place.contentHeight)
            at.setWidth(at.width() + control->style()->pixelMetric(QStyle::PM_ScrollBarExtent,
                                                                   nullptr, control));
        // Hidden controls are placed too, so that they appear in their place.
        if (control)
            control->setGeometry(at);
        else
            place.item->setGeometry(at);
    }
}

}  // namespace ui
