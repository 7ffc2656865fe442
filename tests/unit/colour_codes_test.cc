#include "report/colour_codes.h"

#include <gtest/gtest.h>

#include "app/run_settings.h"

namespace {

class ColourCodes : public ::testing::Test {
 protected:
  void SetUp() override { reset_run_settings(); }
  void TearDown() override { reset_run_settings(); }
};

TEST_F(ColourCodes, DefaultsGiveAnsiEscapes) {
  EXPECT_STREQ(ansi(12, 1), "\x1b[1;33m");
  EXPECT_STREQ(ansi(12, 0), "\x1b[1;33m");
  EXPECT_STREQ(ansi(17, 1), "\x1b[2J");
  EXPECT_STREQ(ansi(1, 1), "\x1b[0;30m");
  EXPECT_STREQ(ansi(9, 1), "\x1b[1;30m");
  EXPECT_STREQ(ansi(8, 0), "\x1b[0;37m");
  EXPECT_STREQ(ansi(16, 0), "\x1b[1;37m");
}

TEST_F(ColourCodes, PcboardCodesOnlyForReportText) {
  PCBoard_Colors = 1;
  EXPECT_STREQ(ansi(12, 1), "@X0E");
  EXPECT_STREQ(ansi(12, 0), "\x1b[1;33m");
  EXPECT_STREQ(ansi(17, 1), "@CLS@");
  EXPECT_STREQ(ansi(17, 0), "\x1b[2J");
  EXPECT_STREQ(ansi(1, 1), "@X08");
  EXPECT_STREQ(ansi(9, 1), "@X00");
  EXPECT_STREQ(ansi(16, 1), "@X0F");
  EXPECT_STREQ(ansi(10, 1), "@X0C");
}

TEST_F(ColourCodes, ClearOffDropsOnlyTheClearScreenCode) {
  PCBoard_Colors = 1;
  clear = 0;
  EXPECT_STREQ(ansi(17, 0), "");
  EXPECT_STREQ(ansi(17, 1), "");
  EXPECT_STREQ(ansi(12, 1), "@X0E");
  PCBoard_Colors = 0;
  EXPECT_STREQ(ansi(5, 1), "\x1b[0;34m");
}

TEST_F(ColourCodes, ColourOffGivesNothingAtAll) {
  ansi_color = 0;
  for (int number = 1; number <= 17; ++number) {
    EXPECT_STREQ(ansi(number, 0), "") << number;
    EXPECT_STREQ(ansi(number, 1), "") << number;
  }
  PCBoard_Colors = 1;
  EXPECT_STREQ(ansi(12, 1), "");
}

TEST_F(ColourCodes, LinePrefixFollowsLogoffForm) {
  EXPECT_STREQ(Pcb_blt(), "");
  Pcboard_Logoff = 1;
  EXPECT_STREQ(Pcb_blt(), ";");
}

}  // namespace
