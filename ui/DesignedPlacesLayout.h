#pragma once

#include <QLayout>
#include <QRect>

#include <vector>

class QAbstractScrollArea;

namespace ui {

// Keeps a panel's controls at the pixel places they were designed at: they
// neither move nor stretch when the panel grows. The panel may be made
// shorter than designed, down to its minimum height: then the controls that
// scroll (tables) give up height, each in proportion to what it can give,
// and every control designed below one moves up by what that one gave. A
// control cut below the height of its content widens by a scroll bar, so
// that the bar hides none of its columns.
class DesignedPlacesLayout : public QLayout {
public:
    // `designedSize`: the panel's size at which every control stands where
    // it was designed.
    DesignedPlacesLayout(QWidget* panel, QSize designedSize);
    ~DesignedPlacesLayout() override;

    // Keeps `control`, a child of the panel, where it stands now.
    void keepPlace(QWidget* control);
    // The same for a control that may give up height down to
    // `minimumHeight`, showing its vertical scroll bar below `contentHeight`.
    void keepPlaceScrolling(QAbstractScrollArea* control, int minimumHeight, int contentHeight);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Place {
        QLayoutItem* item;
        QRect designed;
        int minimumHeight;  // the designed height for a control that does not scroll
        int contentHeight;
    };
    int heightToGive() const;

    QSize designedSize_;
    std::vector<Place> places_;
};

}  // namespace ui
