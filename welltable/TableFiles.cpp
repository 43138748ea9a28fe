#include "welltable/TableFiles.h"

#include "files/FileNames.h"
#include "files/FileSystemCalls.h"
#include "files/SystemErrors.h"
#include "text/Quoted.h"
#include "welltable/CsvRecordReader.h"
#include "welltable/LandXmlRecords.h"
#include "welltable/SheetRecords.h"
#include "welltable/SwmmRecords.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace welltable {

namespace {

// A text table read from a file it owns.
class CsvFileSource : public RecordSource {
public:
    explicit CsvFileSource(std::FILE* file) : file_(file), reader_(file) {}
    ~CsvFileSource() override { std::fclose(file_); }
    CsvFileSource(const CsvFileSource&) = delete;
    CsvFileSource& operator=(const CsvFileSource&) = delete;

    bool next(TableRecord& record) override { return reader_.next(record); }
    void limitFields(size_t limit) override { reader_.limitFields(limit); }
    bool failed() const override { return reader_.failed(); }

private:
    std::FILE* file_;
    CsvRecordReader reader_;
};

}  // namespace

bool isWorkbookPath(const std::string& path) { return files::hasExtension(path, ".xlsx"); }

bool isLandXmlPath(const std::string& path)
{
    return files::hasExtension(path, ".xml") || files::hasExtension(path, ".landxml");
}

bool isSwmmPath(const std::string& path) { return files::hasExtension(path, ".inp"); }

bool isNetworkPath(const std::string& path) { return isLandXmlPath(path) || isSwmmPath(path); }

bool isStandardInput(const std::string& path) { return path.empty() || path == "-"; }

std::unique_ptr<RecordSource> openTable(const std::string& path, const std::string& sheetName)
{
    std::error_code error;
    if (!isStandardInput(path) && std::filesystem::is_directory(files::pathOf(path), error)) {
        throw TableError(text::quoted(path) +
                         " — папка, а не файл: укажите файл таблицы, книги Excel или сети");
    }
    if (isWorkbookPath(path))
        return std::make_unique<SheetRecordSource>(path, sheetName);
    if (!sheetName.empty())
        throw TableError("лист выбирается только в книге Excel (.xlsx), а " + text::quoted(path) +
                         " не книга");
    if (isStandardInput(path))
        return std::make_unique<CsvRecordReader>(stdin);
    if (isSwmmPath(path))
        return std::make_unique<SwmmRecords>(path);
    std::FILE* file = files::openForReading(path);
    if (!file)
        throw TableError("не удалось открыть " + text::quoted(path) + ": " + files::systemErrorText(errno));
    if (isLandXmlPath(path))
        return std::make_unique<LandXmlRecords>(file, path);
    return std::make_unique<CsvFileSource>(file);
}

}  // namespace welltable
