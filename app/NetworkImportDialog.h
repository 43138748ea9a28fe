#pragma once

#include <QDialog>

class QLineEdit;

// «Импорт сети»: what a network file holds (its networks, wells and the
// structures skipped) and the groundwater elevation of the line, which
// every imported well takes unless it has its own. Empty: none.
class NetworkImportDialog : public QDialog {
    Q_OBJECT

public:
    NetworkImportDialog(const QString& file, const QString& found, QWidget* parent = nullptr);

    QString groundwaterElevation() const;

private:
    QLineEdit* groundwater_;
};
