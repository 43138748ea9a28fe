/*
 * Turns the command line into a BatchOptions value, or throws. parseBatchOptions makes one pass
 * over the arguments and checks most values as it meets them, with the small helpers above it.
 * Only after the loop does it check the options against each other, so an option may stand before
 * or after the one it depends on. The stamp card is read last, once the command line has passed
 * those checks. The path tests compare names alone and do not touch the file system.
 */
#include "cli/BatchOptions.h"

#include "cli/StampCard.h"

#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "design/DesignTexts.h"
#include "design/RequiredMass.h"

#include <string_view>

namespace cli {

namespace {

// A density a ballast can have: design::ballastDensityAccepted.
double ballastDensity(std::string_view text)
{
    // Text that does not convert leaves the 0 in place, which lies outside the 1100 to 25000 kg/m³
    // the help text gives, so "abc" and "50" end in the same message with the accepted range.
    double density = 0;
    try {
        density = calc::parseNumber(text);
    } catch (const calc::ConversionError&) {
    }
    if (!design::ballastDensityAccepted(density))
        throw UsageError("после --ballast-density нужна плотность пригруза " +
                         design::ballastDensityRangeText());
    return density;
}

// The path ends in `extension` (lower case, with its dot), in any case.
bool hasExtension(const std::string& path, std::string_view extension)
{
    // The sizes are unsigned: for a path shorter than the extension the subtraction below would
    // wrap to a huge offset, and substr would throw std::out_of_range.
    if (path.size() < extension.size())
        return false;
    std::string ending = path.substr(path.size() - extension.size());
    // Only A to Z are folded, by arithmetic and not by the locale, so the bytes of a Cyrillic name
    // in UTF-8 stay as they are. "Итог.XLSX" gives the ending ".XLSX", then ".xlsx", and matches.
    for (char& c : ending)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ending == extension;
}

// An elevation as the tables write it: a number text with a comma, at a
// height where groundwater can be.
std::string groundwaterElevation(const char* text)
{
    double elevation = 0;
    try {
        elevation = calc::parseNumber(text);
    } catch (const calc::ConversionError&) {
        throw UsageError("после --groundwater-elevation нужна отметка уровня грунтовых вод, м "
                         "(число с запятой, например 99,5), а не «" + std::string(text) + "»");
    }
    // Both limits are themselves accepted. The test is a negated "inside", so a NaN, for which
    // both comparisons are false, would be refused as well. The message spells the two limits out,
    // so it has to change along with the constants.
    if (!(elevation >= kLowestGroundwaterElevation && elevation <= kHighestGroundwaterElevation))
        throw UsageError("после --groundwater-elevation нужна отметка уровня грунтовых вод на "
                         "суше, от −500 до 9000 м, а не «" + std::string(text) + "»");
    // The text goes back as typed and the number is dropped after the range check, since
    // BatchOptions keeps the elevation as a number text: "99,5" stays "99,5".
    return text;
}

}  // namespace

// The match is on the exact spelling, so "./-" is an ordinary file called "-". The empty path
// counts because inputPath stays empty when no file is given.
bool namesStandardInput(std::string_view path)
{
    return path.empty() || path == "-" || path == "/dev/stdin" || path == "/dev/fd/0" ||
           path == "/proc/self/fd/0";
}

// The path is empty both without --out and after --out with an empty argument; either way it means
// the standard output.
bool namesStandardOutput(std::string_view path)
{
    return path.empty() || path == "-" || path == "/dev/stdout" || path == "/dev/fd/1" ||
           path == "/proc/self/fd/1";
}

bool isWorkbookPath(const std::string& path) { return hasExtension(path, ".xlsx"); }

bool isPdfPath(const std::string& path) { return hasExtension(path, ".pdf"); }

bool isLineReportPath(const std::string& path)
{
    return hasExtension(path, ".rtf") || isPdfPath(path);
}

// Works from left to right, starting after the program's name in argv[0]. An option that takes a
// value moves i on itself, so the loop does not meet the value as an argument of its own. A
// repeated option overwrites its earlier value, while a second input file is an error. The texts
// are copied into the result, so argv need not outlive the call.
BatchOptions parseBatchOptions(int argc, char* argv[])
{
    BatchOptions options;
    // inputPath cannot tell this by itself: it is empty by default and also after an empty
    // argument, which still counts as the one input file.
    bool inputGiven = false;
    // ballastDensity starts at 2400, so its value cannot show whether the option was given:
    // "--ballast-density 2400" without --design must still be refused.
    bool ballastDensityGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on from here: a later --template replaces the action, and a mistake
            // further along is still reported as a usage error.
            options.action = BatchOptions::Action::PrintHelp;
        } else if (arg == "--template") {
            options.action = BatchOptions::Action::PrintTemplate;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--design") {
            options.design = true;
        } else if (arg == "--ballast-density") {
            // Stepping i takes the next argument as the value whatever it looks like. Reaching
            // argc means the option stood last, and argv[i] is used only after that test.
            if (++i == argc)
                throw UsageError("после --ballast-density нужна плотность пригруза " +
                                 design::ballastDensityRangeText());
            options.ballastDensity = ballastDensity(argv[i]);
            ballastDensityGiven = true;
        } else if (arg == "--groundwater-elevation") {
            // The value's first character is not looked at, which is what lets a negative
            // elevation in: the "-3,5" of "--groundwater-elevation -3,5" does not reach the
            // unknown-option branch.
            if (++i == argc)
                throw UsageError("после --groundwater-elevation нужна отметка уровня грунтовых "
                                 "вод, м");
            options.groundwaterElevation = groundwaterElevation(argv[i]);
        } else if (arg == "--sheet") {
            // An empty name is refused because an empty sheetName already stands for the first
            // sheet. The order of the two tests matters: argv[argc] is a null pointer and must not
            // be dereferenced.
            if (++i == argc || *argv[i] == '\0')
                throw UsageError("после --sheet нужно имя листа книги");
            options.sheetName = argv[i];
        } else if (arg == "--out") {
            // An empty name passes here, unlike those of the sheet, the folders and the card,
            // because it has a meaning of its own: the standard output.
            if (++i == argc)
                throw UsageError("после --out нужно имя файла");
            options.outputPath = argv[i];
        } else if (arg == "--schemes" || arg == "--charts" || arg == "--reports" ||
                   arg == "--pdf") {
            // An empty string in BatchOptions means that this output was not asked for, so
            // accepting an empty folder name would silently drop the option.
            if (++i == argc || *argv[i] == '\0')
                throw UsageError("после " + std::string(arg) + " нужно имя папки");
            // The reference picks the member to fill, so the four options share one check and one
            // message. The last branch stands for --pdf only because the outer condition lets in
            // just these four names: a fifth one added there needs its own branch here.
            std::string& folder = arg == "--schemes"   ? options.schemesDir
                                  : arg == "--charts"  ? options.chartsDir
                                  : arg == "--reports" ? options.reportsDir
                                                       : options.pdfDir;
            folder = argv[i];
        } else if (arg == "--stamp") {
            if (++i == argc || *argv[i] == '\0')
                throw UsageError("после --stamp нужно имя файла карточки штампа");
            // Only the path is kept for now; the card itself is read after the loop, when it is
            // known that some report will use it.
            options.stampPath = argv[i];
        } else if (arg == "--with-scheme") {
            options.withScheme = true;
        } else if (arg == "--line-report") {
            if (++i == argc || *argv[i] == '\0')
                throw UsageError("после --line-report нужно имя файла .rtf или .pdf");
            // The extension is checked after the loop, together with the input file, which may
            // come later on the command line.
            options.lineReportPath = argv[i];
        } else if (arg.size() > 1 && arg.front() == '-' && arg != "-") {
            // A lone "-" is one character long, so it passes this branch by and becomes the input
            // path. A file whose name starts with a dash can be given as "./-name".
            throw UsageError("неизвестный параметр «" + std::string(arg) + "»");
        } else if (inputGiven) {
            throw UsageError("можно указать только один входной файл");
        } else {
            options.inputPath = arg;
            inputGiven = true;
        }
    }
    // Comes after the loop so that --ballast-density may stand before --design.
    if (ballastDensityGiven && !options.design)
        throw UsageError("--ballast-density действует только вместе с --design");
    if (!options.lineReportPath.empty()) {
        if (!isLineReportPath(options.lineReportPath))
            throw UsageError("--line-report пишет отчет в файл .rtf или .pdf, а не «" +
                             options.lineReportPath + "»");
        // Without an input file inputPath is still empty, which counts as the standard input, so
        // "--line-report r.pdf" with nothing else is refused here.
        if (namesStandardInput(options.inputPath))
            throw UsageError("для --line-report таблицу нужно дать файлом, а не со стандартного ввода");
    }
    // What goes into the wells' reports needs the reports.
    const bool wellReports = !options.reportsDir.empty() || !options.pdfDir.empty();
    // The line's report does not count for this option, although it is enough for --stamp below.
    if (options.withScheme && !wellReports)
        throw UsageError("--with-scheme добавляет рисунок колодца к его отчетам: нужен --reports "
                         "или --pdf");
    if (!options.stampPath.empty()) {
        if (!wellReports && options.lineReportPath.empty())
            throw UsageError("--stamp оформляет отчеты по карточке: нужен --reports, --pdf или "
                             "--line-report");
        // Stays behind the other checks so that a misused option is reported before any fault of
        // the card. A card that cannot be read leaves as InputFileError, which checkerMain prints
        // alone, whereas a UsageError is followed by the help text.
        options.stamp = readStampCard(options.stampPath);
    }
    return options;
}

// checkerMain prints this to the standard output for --help, and to the error stream below the
// message of a UsageError.
std::string usageText()
{
    // In a raw literal the line breaks, the indents and the backslash in «\» go out as written. It
    // ends at the first closing parenthesis directly followed by a double quote, so that pair must
    // not occur in the text. The limits are written by hand: 2400 repeats the default of
    // BatchOptions::ballastDensity, −500 and 9000 repeat the two elevation constants, and a change
    // to any of them has to be made here too.
    return R"(Использование: flotation-check [--json] [--design [--ballast-density ρ]]
                       [--out ФАЙЛ] [--sheet ЛИСТ] [--schemes ПАПКА]
                       [--charts ПАПКА] [--reports ПАПКА] [--pdf ПАПКА]
                       [--stamp КАРТОЧКА] [--with-scheme]
                       [--groundwater-elevation Z]
                       [--line-report ФАЙЛ.rtf|ФАЙЛ.pdf] [ФАЙЛ]
       flotation-check --template
       flotation-check --help

Проверяет на всплытие колодцы из таблицы: одна строка — один колодец.
Таблица читается из ФАЙЛА или, если он не указан или равен «-», со
стандартного ввода: текст в кодировке UTF-8, windows-1251 или UTF-16 (как
его сохраняет Excel), поля через «;», табуляцию или «,», первая строка —
заголовок. По окончанию имени ФАЙЛА читаются и другие форматы:
  .xlsx          книга Excel: первый лист (или --sheet), первая непустая
                 строка — заголовок, числа в ячейках — как если бы их ввели
                 с запятой (1,5), тексты — как есть; книгу нужно дать
                 файлом, не со стандартного ввода
  .xml .landxml  сеть LandXML: каждая структура сети — колодец с отметками
                 земли и дна
  .inp           модель SWMM: каждый узел [JUNCTIONS] — колодец
                 диаметром 630 с отметками дна и люка
Что было в файле сети, пишется в стандартный поток ошибок.

Столбцы (в любом порядке, все необязательны):
  name                       имя колодца для вывода
  soil                       «песок» (по умолчанию) или «произвольный»
  gamma phi phi0 phi_gw phi0_gw gamma_gw
                             γ, ϕ, ϕ0, ϕ', ϕ0', γ' — только для «произвольный»
  diameter                   «630» (по умолчанию), «800», «1000» или «произвольный»
  m_kin m_kol m_kon h_kin h_kol h_kon h_tel D d
                             характеристики колодца — только для «произвольный»
  H H0                       высота колодца и уровень грунтовых вод, м
                             (без столбца — «2» и «1,5», как в окне программы)
  m_dop                      дополнительная масса, кг (пусто — без неё)
  z_ground z_bottom z_gw     отметки земли (люка), дна колодца и уровня
                             грунтовых вод, м: H = z_ground − z_bottom,
                             H0 = z_ground − z_gw; данные вместе с ними H и
                             H0 должны с ними совпадать
Столбцы можно назвать и по-русски, как их пишут в Excel: «Имя», «Грунт»,
«Диаметр», «Высота колодца», «УГВ», «Доп. масса» и другие (регистр и пробелы
не важны).
Числа пишутся с десятичной запятой, как в окне программы.
Колодец, у которого вода ниже дна (H0 ≥ H), не всплывает: «вода ниже дна
колодца — всплытия нет», это не ошибка.

Параметры:
  --json        вывод в формате JSON Lines: вся запись расчёта по строке
  --design      добавить ответы для проектирования, найденные тем же расчетом:
                m_dop_required — наименьшая дополнительная масса, кг (с
                округлением вверх до 0,1), при которой условие выполняется;
                m_dop_concrete — масса бетонного пригруза под водой, дающая
                то же, кг; H0_critical — наименьшая глубина уровня грунтовых
                вод, м (с округлением вглубь до 0,001), начиная с которой
                условие выполняется при любом более глубоком уровне, при
                котором расчет возможен. Где ответа нет, он дан словами.
                В JSON — объект design с ними, списками уровней и массы,
                при которых расчет невозможен (H0_uncomputable,
                m_dop_uncomputable), и таблицей чувствительности n к γ, ϕ,
                ϕ0, ϕ', ϕ0', γ' и H0
  --ballast-density ρ
                плотность бетона пригруза для m_dop_concrete, кг/м³, от 1100
                до 25000 (по умолчанию 2400); только вместе с --design
  --out ФАЙЛ    записать результат в ФАЙЛ вместо стандартного вывода. ФАЙЛ
                заменяется только готовым результатом; через символическую
                ссылку заменяется файл, на который она указывает, а в канал
                (FIFO) или устройство результат пишется напрямую. ФАЙЛ
                .xlsx — книга Excel с исходными данными и теми же столбцами:
                числа — числовыми ячейками, строка заголовка закреплена,
                фильтр, колодцы с ошибкой или невыполненным условием залиты
                красным; строки сверх 1 048 575 продолжаются на листе
                «Результаты (2)» и следующих
  --sheet ЛИСТ  читать из книги .xlsx лист ЛИСТ, а не первый
  --groundwater-elevation Z
                отметка уровня грунтовых вод всей линии, м, от −500 до 9000:
                H0 = z_ground − Z для каждой строки без своих z_gw и H0
  --schemes ПАПКА
                нарисовать схему каждого рассчитанного колодца, как в окне
                программы, в файл PNG в ПАПКЕ (она создаётся, если её нет).
                Имя файла — из столбца name или, если он пуст, номер строки;
                «/», «\», «..» и управляющие символы заменяются на «_».
                Существующие файлы не заменяются: к имени добавляется « (2)»,
                « (3)» и так далее. Если рисунок не удался, строка
                считается ошибочной, а причина пишется в столбец error.
  --charts ПАПКА
                нарисовать график коэффициента nвс от глубины уровня
                грунтовых вод H0 (от 0 до H) каждого рассчитанного колодца в
                файл PNG в ПАПКЕ: линия 1,5, части колодца, уровни без
                всплывающей силы сверх веса, точка введённого H0; имена
                файлов — как у --schemes, с окончанием « — график»
                («К-1 — график.png»)
  --reports ПАПКА
                записать отчет каждого рассчитанного колодца, как его строит
                окно отчета программы, в файл RTF в ПАПКЕ; имена файлов —
                как у --schemes. Шаблон отчета mettext.rtf ищется, как его
                ищет программа: в рабочей папке, рядом с программой, в папке
                её данных.
  --pdf ПАПКА   то же в виде PDF/A, с разметкой печатной страницы программы
  --stamp КАРТОЧКА
                отчеты --pdf — в рамке со штампом (основной надписью)
                текстового документа: первый лист с подписями, шифром,
                наименованием и числом листов, следующие — с шифром и
                номером листа; отчеты --reports и --pdf называют объект под
                заголовком, а в свойствах файла — наименование, организацию
                и разработчика. КАРТОЧКА — текст в кодировке UTF-8 или
                windows-1251 из строк «ключ = значение» с ключами
                organization, object, code, stage, title, developer,
                checker, norm_control, chief_engineer, date; пустые строки
                и строки с «#» или «;» — комментарии. Такую карточку
                сохраняет окно отчета программы («Штамп…»). Так же
                оформляется отчет --line-report в PDF
  --with-scheme добавить к отчетам --reports и --pdf рисунок колодца с
                размерами, как в окне программы, приложением на отдельной
                странице
  --line-report ФАЙЛ
                записать один отчет по всей таблице, как «Отчет по списку»
                программы: сводная таблица колодцев (nвс, вывод, требуемая
                дополнительная масса, критический уровень грунтовых вод), затем
                отчет каждого колодца с новой страницы; RTF или PDF — по
                расширению ФАЙЛА. Таблица читается целиком, поэтому ее нужно
                дать файлом
  --template    напечатать заголовок и пример строки
  --help        эта справка

Файлы --out и --line-report не могут заменить то, что читается: таблицу
(и файл на стандартном вводе), карточку штампа, шаблон отчета.

Код возврата: 0 — все строки рассчитаны, 1 — в части строк ошибки,
2 — ошибка вызова, файла или заголовка.
)";
}

}  // namespace cli
