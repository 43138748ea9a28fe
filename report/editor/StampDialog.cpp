#include "report/editor/StampDialog.h"

#include "report/editor/CardFiles.h"
#include "ui/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reporteditor {

namespace {

// The captions of the card's fields, in the order of kCardFields: the
// title block's own words for the people who sign.
constexpr std::array<const char*, reportcard::kCardFields.size()> kCaptions{
    "Организация", "Объект", "Шифр", "Стадия", "Наименование документа",
    "Разраб.",     "Пров.",  "Н. контр.", "ГИП", "Дата", "Логотип (файл)"};

// Room for a long title or organisation without scrolling.
constexpr int kFieldCharacters = 48;

const QString kCardFilter = QStringLiteral("Карточки штампа (*.ini);;Все файлы (*)");

}  // namespace

StampDialog::StampDialog(const reportcard::ProjectCard& card, ui::MessageBoxes& messageBoxes,
                         QWidget* parent)
    : QDialog(parent), messageBoxes_(messageBoxes)
{
    setObjectName(QStringLiteral("StampDialog"));
    setWindowTitle(QStringLiteral("Штамп"));

    auto* fields = new QFormLayout;
    for (size_t i = 0; i < edits_.size(); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kFieldCharacters);
        edit->setObjectName(QString::fromLatin1(reportcard::kCardFields[i].key.data(),
                                                qsizetype(reportcard::kCardFields[i].key.size())));
        const QString caption = QString::fromUtf8(kCaptions[i]);
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        edit->setAccessibleName(caption);
        fields->addRow(label, edit);
        edits_[i] = edit;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* open = buttons->addButton(QStringLiteral("Открыть…"), QDialogButtonBox::ActionRole);
    open->setObjectName(QStringLiteral("OpenCard"));
    open->setToolTip(QStringLiteral("Заполнить поля из файла карточки штампа"));
    QPushButton* save = buttons->addButton(QStringLiteral("Сохранить…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("SaveCard"));
    save->setToolTip(QStringLiteral("Сохранить поля в файл карточки штампа"));
    connect(open, &QPushButton::clicked, this, &StampDialog::chooseFileToOpen);
    connect(save, &QPushButton::clicked, this, &StampDialog::chooseFileToSave);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setCard(card);
}

reportcard::ProjectCard StampDialog::card() const
{
    reportcard::ProjectCard card;
    for (size_t i = 0; i < edits_.size(); ++i)
        card.*reportcard::kCardFields[i].member = reportcard::oneLine(edits_[i]->text().toStdString());
    return card;
}

void StampDialog::setCard(const reportcard::ProjectCard& card)
{
    for (size_t i = 0; i < edits_.size(); ++i)
        edits_[i]->setText(QString::fromStdString(card.*reportcard::kCardFields[i].member));
}

void StampDialog::openCardFile(const QString& path)
{
    try {
        setCard(readCardFile(path));
        lastFile_ = path;
    } catch (const CardFileError& error) {
        messageBoxes_.error(this, QString::fromUtf8(error.what()));
    }
}

void StampDialog::saveCardFile(const QString& path)
{
    try {
        writeCardFile(card(), path);
        lastFile_ = path;
    } catch (const CardFileError& error) {
        messageBoxes_.error(this, QString::fromUtf8(error.what()));
    }
}

void StampDialog::chooseFileToOpen()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Открыть карточку штампа"), lastFile_, kCardFilter);
    if (!path.isEmpty())
        openCardFile(path);
}

void StampDialog::chooseFileToSave()
{
    QFileDialog dialog(this, QStringLiteral("Сохранить карточку штампа"), lastFile_, kCardFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveCardFile(dialog.selectedFiles().constFirst());
}

}  // namespace reporteditor
