#include "app/NetworkImportDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

NetworkImportDialog::NetworkImportDialog(const QString& file, const QString& found, QWidget* parent)
    : QDialog(parent), groundwater_(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Импорт сети"));
    auto* summary = new QLabel(QStringLiteral("Файл «%1»: %2.").arg(file, found), this);
    summary->setWordWrap(true);
    summary->setObjectName(QStringLiteral("NetworkFound"));

    groundwater_->setObjectName(QStringLiteral("GroundwaterElevation"));
    groundwater_->setPlaceholderText(QStringLiteral("например, 99,5"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Отметка УГВ линии, м:"), groundwater_);
    auto* hint = new QLabel(QStringLiteral("H0 колодца = отметка земли − отметка УГВ; пусто — "
                                           "H0 по умолчанию или из таблицы."),
                            this);
    hint->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);
}

QString NetworkImportDialog::groundwaterElevation() const { return groundwater_->text().trimmed(); }
