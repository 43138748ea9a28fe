#pragma once

#include <QDialog>

class QLabel;

// The About window: the maker's banner and the rights notice. It has no
// buttons and no logic; closing it hides it for the next showing.
class TOProge : public QDialog {
    Q_OBJECT

public:
    explicit TOProge(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label2;

protected:
    void showEvent(QShowEvent* event) override;
};

// The one About window of the program, created last at start-up.
extern TOProge* OProge;
