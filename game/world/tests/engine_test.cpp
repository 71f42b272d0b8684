/*
 * Checks small engine helpers through the globals they share, such as CurNation and NewsKind, and
 * through the recorded message boxes, so a test sets the globals it relies on before the call.
 */
#include "game/world/engine.h"

#include <gtest/gtest.h>

#include "game/commands/question_window.h"
#include "game/world/platform_services.h"
#include "world_fixture.h"

namespace game {
namespace {

TEST(Engine, TrimRecordString) {
  struct Case { std::string in, out; };
  // The string with NULs is built with its length, 9, since a bare literal would end at the first
  // NUL. Trailing blanks and NULs go; leading and inner blanks stay.
  for (const Case& k : {Case{"Panzer IV" + std::string(11, ' '), "Panzer IV"}, Case{std::string(20, ' '), ""},
                        Case{std::string("Ab c\0\0  \0", 9), "Ab c"}, Case{"  lead", "  lead"}}) {
    std::string s = k.in;
    EXPECT_EQ(TrimRecordString(s), k.out);
    EXPECT_EQ(s, k.out);
  }
}

TEST(Engine, FileMustExistReportsOnlyMissingFiles) {
  const auto dir = testing::FreshInstallFolder();
  testing::WriteFile(dir / "data" / "x.txt", "1");
  const size_t before = MessageBoxHistory().size();
  FileMustExist("\\data\\x.txt");
  EXPECT_EQ(MessageBoxHistory().size(), before);
  FileMustExist("\\data\\y.txt");
  EXPECT_EQ(MessageBoxHistory().back(), "\\data\\y.txt not found.");
}

TEST(Engine, FundsOfTheCurrentNation) {
  testing::MakeNations({1, 2});
  CurNation = 2;
  SetPrestige(120);
  EXPECT_EQ(GetPrestige(), 120);
  // Still 0, so the 120 went to nation 2 alone.
  EXPECT_EQ(Prestige(1), 0);
  CurNation = 9;
  EXPECT_EQ(GetPrestige(), 0);  // no such nation
}

TEST(Engine, ModalNewsResetsItsKind) {
  DialogMode = 0;
  NewsKind = 3;
  NewsFlash("Paris has fallen");
  EXPECT_EQ(NewsKind, 0);
}

}  // namespace
}  // namespace game
