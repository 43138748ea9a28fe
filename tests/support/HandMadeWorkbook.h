#pragma once

#include <minizip/zip.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Workbooks made part by part, as the tests need them: hostile, damaged, or
// holding cells no spreadsheet program writes. Link flotation_xlsxwriter,
// whose minizip writes the zip container.
namespace testsupport {

// A zip file of the given entries, as a workbook's container is.
inline void writeZip(const std::filesystem::path& path,
                     const std::vector<std::pair<std::string, std::string>>& entries)
{
    zipFile zip = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, text] : entries) {
        ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// Two shared strings: "H0", and "лесок" in two runs with a phonetic reading.
inline constexpr const char* kSharedStrings = R"(<sst uniqueCount="2"><si><t>H0</t></si>)"
                                               R"(<si><r><t>лес</t></r><r><t>ок</t></r><rPh><t>ЧТЕНИЕ</t></rPh></si></sst>)";

// A workbook of two sheets, "Скважины" and "Второй", made part by part.
inline void writeHandMadeWorkbook(const std::filesystem::path& path, const std::string& firstSheetData,
                                  const std::string& secondSheetData = "<sheetData/>",
                                  const std::string& sharedStrings = kSharedStrings)
{
    const std::string ns = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
                           R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    writeZip(path,
             {{"[Content_Types].xml", "<Types/>"},
              {"xl/workbook.xml", "<workbook" + ns +
                                      R"(><sheets><sheet name="Скважины" sheetId="1" r:id="rId1"/>)"
                                      R"(<sheet name="Второй" sheetId="2" r:id="rId2"/></sheets></workbook>)"},
              {"xl/_rels/workbook.xml.rels",
               R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
               R"(<Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/></Relationships>)"},
              {"xl/sharedStrings.xml", sharedStrings},
              {"xl/worksheets/sheet1.xml", "<worksheet" + ns + ">" + firstSheetData + "</worksheet>"},
              {"xl/worksheets/sheet2.xml", "<worksheet" + ns + ">" + secondSheetData + "</worksheet>"}});
}

}  // namespace testsupport
