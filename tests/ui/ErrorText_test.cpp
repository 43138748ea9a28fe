#include "ui/ErrorText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

template <typename Error>
QString textOf(Error error)
{
    try {
        throw error;
    } catch (...) {
        return ui::errorText(std::current_exception());
    }
}

TEST(ErrorText, StandardExceptionsShowTheirMessage)
{
    EXPECT_EQ(textOf(std::runtime_error("Деление на ноль")), QStringLiteral("Деление на ноль"));
}

TEST(ErrorText, AnythingElseStillSaysSomething)
{
    EXPECT_EQ(textOf(42), QStringLiteral("Непредвиденная ошибка"));
    EXPECT_EQ(ui::errorText(nullptr), QStringLiteral("Непредвиденная ошибка"));
}

}  // namespace
