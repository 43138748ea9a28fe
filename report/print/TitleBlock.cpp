#include "report/print/TitleBlock.h"

#include "report/print/SheetDrawing.h"

#include <QRectF>
#include <QString>

#include <array>

namespace reportpage {

namespace {

// The changes' part on the left of both blocks: six columns, captioned in
// the bottom one of its rows, 5 mm high each.
constexpr std::array<qreal, 6> kChangeColumns{10, 10, 10, 10, 15, 10};
constexpr std::array<const char*, 6> kChangeCaptions{"Изм.", "Кол.уч.", "Лист",
                                                      "№ док.", "Подп.", "Дата"};
constexpr qreal kLeftPartWidth = 65;
constexpr qreal kRowHeight = 5;

// The first sheet's right part: the code across the top, then the title
// beside the stage, sheet and sheets columns over the organisation.
constexpr qreal kCodeHeight = 15;
constexpr qreal kTitleWidth = 70;
constexpr std::array<qreal, 3> kSheetColumns{15, 15, 20};
constexpr std::array<const char*, 3> kSheetCaptions{"Стадия", "Лист", "Листов"};

// A later sheet's right part: the code beside the sheet's number.
constexpr qreal kLaterSheetWidth = 10;
constexpr qreal kLaterSheetCaptionHeight = 7;

const CellText kCaption{7, false, Qt::AlignCenter, false};
const CellText kRole{7, false, Qt::AlignLeft | Qt::AlignVCenter, false};
const CellText kName{7.5, false, Qt::AlignLeft | Qt::AlignVCenter, false};
const CellText kCode{14, true, Qt::AlignCenter, true};
const CellText kTitle{11, false, Qt::AlignCenter, true};
const CellText kObject{8, false, Qt::AlignCenter, true};
const CellText kSheetNumber{9, false, Qt::AlignCenter, false};
const CellText kOrganisation{9, false, Qt::AlignCenter, true};

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The changes' part: `rows` rows from `top`, the last one with the captions;
// its column lines run through all of them.
void drawChanges(SheetDrawing& sheet, QPointF topLeft, int rows)
{
    const qreal bottom = topLeft.y() + rows * kRowHeight;
    for (int row = 1; row < rows; ++row) {
        const qreal y = topLeft.y() + row * kRowHeight;
        sheet.line({topLeft.x(), y}, {topLeft.x() + kLeftPartWidth, y}, SheetLine::Thin);
    }
    qreal x = topLeft.x();
    for (size_t column = 0; column < kChangeColumns.size(); ++column) {
        const QRectF caption(x, bottom - kRowHeight, kChangeColumns[column], kRowHeight);
        sheet.text(caption, QString::fromUtf8(kChangeCaptions[column]), kCaption);
        x += kChangeColumns[column];
        sheet.line({x, topLeft.y()}, {x, bottom}, SheetLine::Thick);
    }
}

// The people who sign, one a row below the changes: the role over the first
// two columns, the name over the next two, then the signature and the date.
void drawSignatures(SheetDrawing& sheet, QPointF topLeft, const reportcard::ProjectCard& card)
{
    struct Signature {
        const char* role;
        const std::string* name;
    };
    const std::array<Signature, 5> rows{{{"Разраб.", &card.developer},
                                         {"Пров.", &card.checker},
                                         {"", nullptr},
                                         {"Н. контр.", &card.normControl},
                                         {"ГИП", &card.chiefEngineer}}};
    const qreal role = kChangeColumns[0] + kChangeColumns[1];
    const qreal name = kChangeColumns[2] + kChangeColumns[3];
    const qreal signature = kChangeColumns[4];
    const qreal date = kChangeColumns[5];
    const qreal bottom = topLeft.y() + rows.size() * kRowHeight;
    for (size_t row = 0; row < rows.size(); ++row) {
        const qreal y = topLeft.y() + row * kRowHeight;
        if (row > 0)
            sheet.line({topLeft.x(), y}, {topLeft.x() + kLeftPartWidth, y}, SheetLine::Thin);
        qreal x = topLeft.x();
        sheet.text({x, y, role, kRowHeight}, QString::fromUtf8(rows[row].role), kRole);
        x += role;
        if (rows[row].name && !rows[row].name->empty()) {
            sheet.text({x, y, name, kRowHeight}, text(*rows[row].name), kName);
            sheet.text({x + name + signature, y, date, kRowHeight}, text(card.date), kName);
        }
    }
    for (const qreal x : {role, role + name, role + name + signature})
        sheet.line({topLeft.x() + x, topLeft.y()}, {topLeft.x() + x, bottom}, SheetLine::Thick);
}

}  // namespace

void drawFirstSheetBlock(SheetDrawing& sheet, QPointF corner, const reportcard::ProjectCard& card,
                         int sheets)
{
    const QRectF block(corner - QPointF(kFirstSheetBlockMm.width(), kFirstSheetBlockMm.height()),
                       kFirstSheetBlockMm);
    const qreal changesHeight = 3 * kRowHeight;
    drawChanges(sheet, block.topLeft(), 3);
    sheet.line({block.left(), block.top() + changesHeight},
               {block.right(), block.top() + changesHeight}, SheetLine::Thick);
    drawSignatures(sheet, block.topLeft() + QPointF(0, changesHeight), card);

    const qreal right = block.left() + kLeftPartWidth;
    sheet.line({right, block.top()}, {right, block.bottom()}, SheetLine::Thick);
    sheet.text({right, block.top(), block.right() - right, kCodeHeight}, text(card.code), kCode);

    // The title, with the object above it when the card names one.
    const QRectF title(right, block.top() + kCodeHeight, kTitleWidth,
                       block.height() - kCodeHeight);
    if (card.object.empty()) {
        sheet.text(title, text(card.title), kTitle);
    } else {
        const qreal objectHeight = title.height() * 0.4;
        sheet.text({title.left(), title.top(), title.width(), objectHeight}, text(card.object),
                   kObject);
        sheet.text(title.adjusted(0, objectHeight, 0, 0), text(card.title), kTitle);
    }

    const qreal sheetsLeft = title.right();
    sheet.line({sheetsLeft, title.top()}, {sheetsLeft, block.bottom()}, SheetLine::Thick);
    const QString entries[] = {text(card.stage), sheets > 1 ? QStringLiteral("1") : QString(),
                               QString::number(sheets)};
    qreal x = sheetsLeft;
    for (size_t column = 0; column < kSheetColumns.size(); ++column) {
        const qreal width = kSheetColumns[column];
        sheet.text({x, title.top(), width, kRowHeight}, QString::fromUtf8(kSheetCaptions[column]),
                   kCaption);
        sheet.text({x, title.top() + kRowHeight, width, kRowHeight}, entries[column],
                   kSheetNumber);
        x += width;
        if (column + 1 < kSheetColumns.size())
            sheet.line({x, title.top()}, {x, title.top() + 2 * kRowHeight}, SheetLine::Thick);
    }
    sheet.line({sheetsLeft, title.top() + kRowHeight}, {block.right(), title.top() + kRowHeight},
               SheetLine::Thin);
    const qreal organisationTop = title.top() + 2 * kRowHeight;
    sheet.line({sheetsLeft, organisationTop}, {block.right(), organisationTop}, SheetLine::Thick);
    sheet.text({sheetsLeft, organisationTop, block.right() - sheetsLeft,
                block.bottom() - organisationTop},
               text(card.organization), kOrganisation);

    sheet.line({right, title.top()}, {block.right(), title.top()}, SheetLine::Thick);
    sheet.box(block, SheetLine::Thick);
}

void drawLaterSheetBlock(SheetDrawing& sheet, QPointF corner, const reportcard::ProjectCard& card,
                         int sheetNumber)
{
    const QRectF block(corner - QPointF(kLaterSheetBlockMm.width(), kLaterSheetBlockMm.height()),
                       kLaterSheetBlockMm);
    drawChanges(sheet, block.topLeft(), 3);

    const qreal codeLeft = block.left() + kLeftPartWidth;
    const qreal sheetLeft = block.right() - kLaterSheetWidth;
    sheet.text({codeLeft, block.top(), sheetLeft - codeLeft, block.height()}, text(card.code),
               kCode);
    sheet.line({sheetLeft, block.top()}, {sheetLeft, block.bottom()}, SheetLine::Thick);
    const qreal numberTop = block.top() + kLaterSheetCaptionHeight;
    sheet.line({sheetLeft, numberTop}, {block.right(), numberTop}, SheetLine::Thin);
    sheet.text({sheetLeft, block.top(), kLaterSheetWidth, kLaterSheetCaptionHeight},
               QStringLiteral("Лист"), kCaption);
    sheet.text({sheetLeft, numberTop, kLaterSheetWidth, block.bottom() - numberTop},
               QString::number(sheetNumber), kSheetNumber);
    sheet.box(block, SheetLine::Thick);
}

void drawSideColumns(SheetDrawing& sheet, QPointF corner)
{
    const qreal left = corner.x() - kSideCaptionWidthMm - kSideEntryWidthMm;
    qreal bottom = corner.y();
    for (const SideColumn& column : kSideColumns) {
        const QRectF caption(left, bottom - column.height, kSideCaptionWidthMm, column.height);
        sheet.upwardText(caption, QString::fromUtf8(column.caption), kCaption);
        sheet.box(caption, SheetLine::Thick);
        sheet.box(QRectF(caption.topRight(), QSizeF(kSideEntryWidthMm, column.height)),
                  SheetLine::Thick);
        bottom -= column.height;
    }
}

}  // namespace reportpage
