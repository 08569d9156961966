/*
 * Pins down the text FormatReportNumber gives: at most two decimals, no trailing zeros, the
 * caller's separator, no exponent and no negative zero. One parameterised test runs over several
 * tables, grouped by the kind of number, and infinities and NaN have a test of their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "calc/calculation.h"

namespace tessaly {
namespace {

struct NumberCase {
  double value;
  const char* withComma;
  const char* withPoint;
};

// A stream shows six significant digits by default, so 123456789012.34 would read 1.23457e+11; the
// expected text beside it identifies the row.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.value << " gives " << c.withPoint;
}

class ReportNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Formatting the same value twice shows that the separator changes nothing else; whole numbers
// carry none.
TEST_P(ReportNumberTest, RoundsToHundredthsAndUsesTheSeparator) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(FormatReportNumber(c.value, ','), c.withComma);
  EXPECT_EQ(FormatReportNumber(c.value, '.'), c.withPoint);
}

// Quotients near a half depend on the stored double: 25.0 / 1000 lies just above 0.025 and gives
// 0.03, while 45.0 / 1000 lies just below 0.045 and gives 0.04. Being above is not always enough:
// 12365.0 / 1000 exceeds 12.365 by about 2e-16 and still gives 12.36, so rounding the exact stored
// value would not reproduce this table.
INSTANTIATE_TEST_SUITE_P(
    Table, ReportNumberTest,
    ::testing::Values(
        NumberCase{8, "8", "8"}, NumberCase{133.3, "133,3", "133.3"},
        NumberCase{800.0 / 150, "5,33", "5.33"}, NumberCase{2.0 / 3, "0,67", "0.67"},
        NumberCase{7 - 800.0 / 150, "1,67", "1.67"}, NumberCase{375.0 / 1000, "0,37", "0.37"},
        NumberCase{25.0 / 1000, "0,03", "0.03"}, NumberCase{45.0 / 1000, "0,04", "0.04"},
        NumberCase{1005.0 / 1000, "1", "1"}, NumberCase{12345.0 / 1000, "12,35", "12.35"},
        NumberCase{12365.0 / 1000, "12,36", "12.36"}, NumberCase{2675.0 / 1000, "2,67", "2.67"},
        NumberCase{-0.004, "0", "0"}, NumberCase{-(5.0 / 3), "-1,67", "-1.67"}));

// Halfway doubles go toward zero on both sides; just beyond halfway goes away from zero.
INSTANTIATE_TEST_SUITE_P(Halves, ReportNumberTest,
                         ::testing::Values(NumberCase{0.125, "0,12", "0.12"},
                                           NumberCase{-0.375, "-0,37", "-0.37"},
                                           NumberCase{-0.125, "-0,12", "-0.12"},
                                           NumberCase{12.345, "12,35", "12.35"},
                                           NumberCase{-12.345, "-12,35", "-12.35"}));

// Zero of either sign, and amounts too small to reach a hundredth, never read "-0".
INSTANTIATE_TEST_SUITE_P(Zeros, ReportNumberTest,
                         ::testing::Values(NumberCase{0.0, "0", "0"}, NumberCase{-0.0, "0", "0"},
                                           NumberCase{-0.005, "0", "0"},
                                           NumberCase{0.004999, "0", "0"},
                                           NumberCase{0.01, "0,01", "0.01"},
                                           NumberCase{-0.01, "-0,01", "-0.01"}));

// Large batches: 15 significant digits, still written out without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Large, ReportNumberTest,
    ::testing::Values(NumberCase{123456789012.34, "123456789012,34", "123456789012.34"},
                      NumberCase{1e15, "1000000000000000", "1000000000000000"},
                      NumberCase{65535e15, "65535000000000000000", "65535000000000000000"},
                      NumberCase{-2147483648.0, "-2147483648", "-2147483648"},
                      NumberCase{1234567890123456789.0, "1234567890123460000",
                                 "1234567890123460000"}));

// These values come back as fixed upper-case words instead of throwing, and only the negative
// infinity has a sign.
TEST(ReportNumberTest, NumbersThatAreNoFiguresDoNotFail) {
  EXPECT_EQ(FormatReportNumber(std::numeric_limits<double>::infinity(), ','), "INF");
  EXPECT_EQ(FormatReportNumber(-std::numeric_limits<double>::infinity(), ','), "-INF");
  EXPECT_EQ(FormatReportNumber(std::numeric_limits<double>::quiet_NaN(), ','), "NAN");
}

}  // namespace
}  // namespace tessaly
