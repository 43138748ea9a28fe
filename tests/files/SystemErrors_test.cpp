// The system's reasons in Russian: every message of the program that names
// why a file call failed takes its words from here.
#include "files/SystemErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

TEST(SystemErrors, SayTheUsualReasonsInRussian)
{
    const std::pair<int, const char*> kCases[] = {
        {ENOSPC, "нет места на диске"},         {EACCES, "доступ запрещён"},
        {ENAMETOOLONG, "слишком длинное имя файла"}, {ENOENT, "нет такого файла или папки"},
        {EROFS, "файловая система только для чтения"}, {EFBIG, "файл слишком большой"},
        {EISDIR, "это папка"},                  {ELOOP, "слишком много символических ссылок"},
    };
    for (const auto& [number, text] : kCases)
        EXPECT_EQ(files::systemErrorText(number), text) << number;
    EXPECT_EQ(files::systemErrorText(99999), "ошибка системы с кодом 99999");
}

TEST(SystemErrors, SayTheReasonsOfTheFileSystemLibrary)
{
    std::error_code error;
    (void)std::filesystem::file_size("/нет/такого/файла", error);
    ASSERT_TRUE(error);
    EXPECT_EQ(files::systemErrorText(error), "нет такого файла или папки");
    EXPECT_EQ(files::systemErrorText(std::make_error_code(std::errc::no_space_on_device)),
              "нет места на диске");
}

}  // namespace
