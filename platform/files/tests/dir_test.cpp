/*
 * Checks pattern listing and whole-file operations against real files in a scratch folder. The
 * files are created with mixed case and the calls often spell them differently, so the tests also
 * cover the case-insensitive path lookup underneath. Failures are expected as return values (an
 * empty list, false, -1 or 0), not as exceptions.
 */
#include "platform/files/dir.h"

#include <gtest/gtest.h>

#include "platform/files/paths.h"
#include "scratch_folder.h"

namespace platform::files {
namespace {

using Names = std::vector<std::string>;

class DirTest : public testing::ScratchTest {};

TEST_F(DirTest, ListsPlainFilesSortedIgnoringCase) {
  WriteFile("scenario/b.scn", "");
  WriteFile("scenario/A.SCN", "");
  WriteFile("scenario/c.Scn", "");
  WriteFile("scenario/a2.scn", "");
  WriteFile("scenario/.hidden.scn", "");
  WriteFile("scenario/notes.txt", "");
  WriteFile("scenario/x.scnx", "");
  std::filesystem::create_directories(Root() / "scenario" / "folder.scn");
  // "A.SCN" comes before "a2.scn" because, with case ignored, the dot sorts before the digit. The
  // hidden file, the longer extension and the folder named like a scenario are left out.
  EXPECT_EQ(Dir("\\scenario\\*.scn"), (Names{"A.SCN", "a2.scn", "b.scn", "c.Scn"}));
  EXPECT_EQ(Dir("\\SCENARIO\\*.SCN"), (Names{"A.SCN", "a2.scn", "b.scn", "c.Scn"}));
  // One "?" stands for exactly one character, so "a2.scn" drops out.
  EXPECT_EQ(Dir("\\scenario\\?.scn"), (Names{"A.SCN", "b.scn", "c.Scn"}));
  // Six are the four scenarios, "notes.txt" and "x.scnx".
  EXPECT_EQ(Dir("\\scenario\\*.*").size(), 6u);
  EXPECT_EQ(Dir("\\scenario\\notes.txt"), (Names{"notes.txt"}));
  EXPECT_EQ(Dir("\\scenario\\NOTES.TXT"), (Names{"notes.txt"}));  // the name as stored
  EXPECT_EQ(DirFirst("\\scenario\\*.txt"), "notes.txt");
  EXPECT_EQ(DirFirst("\\scenario\\*.zzz"), "");
  EXPECT_TRUE(Dir("\\missing\\*.*").empty());
  // The last component is empty, so there is no pattern to match.
  EXPECT_TRUE(Dir("\\scenario\\").empty());
  EXPECT_TRUE(Exists("\\scenario\\*.scn"));
  EXPECT_FALSE(Exists("\\scenario\\*.zzz"));
  // From here a pattern without a leading separator is looked up in the scenario folder.
  ChDir("\\scenario");
  EXPECT_EQ(Dir("*.txt"), (Names{"notes.txt"}));
}

TEST(DirPattern, Matching) {
  EXPECT_TRUE(MatchesPattern("abc.log", "*.log"));
  EXPECT_TRUE(MatchesPattern("ABC.LOG", "*.log"));
  EXPECT_FALSE(MatchesPattern("abc.logx", "*.log"));
  EXPECT_TRUE(MatchesPattern("readme", "*.*"));
  // The star may take in a dot: here it covers "a.b".
  EXPECT_TRUE(MatchesPattern("a.b.c", "*.c"));
  EXPECT_TRUE(MatchesPattern("t12", "t??"));
  EXPECT_FALSE(MatchesPattern("t1", "t??"));
  EXPECT_TRUE(MatchesPattern("aXbXc", "a*b*c"));
  // Every literal must be found in order and the last one must close the name; "d" is left over
  // here.
  EXPECT_FALSE(MatchesPattern("aXbXd", "a*b*c"));
  EXPECT_TRUE(MatchesPattern("", "*"));
  EXPECT_TRUE(MatchesPattern("readme", "*."));
  EXPECT_FALSE(MatchesPattern("a.txt", "*."));
}

TEST_F(DirTest, ListFolders) {
  std::filesystem::create_directories(Root() / "mapedit" / "tilep02");
  std::filesystem::create_directories(Root() / "mapedit" / "Tilep01");
  std::filesystem::create_directories(Root() / "mapedit" / ".git");
  WriteFile("mapedit/file.txt", "");
  // The dot folder and the plain file beside the two folders must not appear.
  EXPECT_EQ(ListFolders("\\MapEdit"), (Names{"Tilep01", "tilep02"}));
  EXPECT_TRUE(ListFolders("\\none").empty());
}

TEST_F(DirTest, FileOperations) {
  WriteFile("a.txt", "12345");
  EXPECT_EQ(FileLen("\\A.TXT"), 5);
  EXPECT_EQ(FileLen("\\none.txt"), -1);
  EXPECT_TRUE(FileCopy("\\a.txt", "\\b.txt"));
  WriteFile("c.txt", "much longer old contents");
  EXPECT_TRUE(FileCopy("\\a.txt", "\\C.TXT"));  // replaces the target
  EXPECT_EQ(ReadFile("c.txt"), "12345");
  // Copying a file onto itself must succeed and keep the contents; opening the target for writing
  // first would empty the source.
  EXPECT_TRUE(FileCopy("\\a.txt", "\\a.txt"));
  EXPECT_EQ(ReadFile("a.txt"), "12345");
  EXPECT_FALSE(FileCopy("\\none.txt", "\\d.txt"));
  // A missing target folder is not created by the copy.
  EXPECT_FALSE(FileCopy("\\a.txt", "\\no folder\\d.txt"));

  EXPECT_TRUE(Name("\\b.txt", "\\renamed.txt"));
  EXPECT_FALSE(Exists("\\b.txt"));
  EXPECT_TRUE(Exists("\\renamed.txt"));
  // Unlike FileCopy, which replaced "c.txt" above, Name refuses an existing target.
  EXPECT_FALSE(Name("\\renamed.txt", "\\c.txt"));  // the target exists
  EXPECT_FALSE(Name("\\none.txt", "\\x.txt"));

  EXPECT_TRUE(Kill("\\RENAMED.TXT"));
  // The file went with the previous call, which named it in capitals.
  EXPECT_FALSE(Kill("\\renamed.txt"));
  EXPECT_TRUE(MkDir("\\mapedit\\t07"));
  EXPECT_TRUE(FolderExists("\\mapedit\\t07"));
  EXPECT_TRUE(MkDir("\\MAPEDIT\\t07"));  // already there
  EXPECT_FALSE(Kill("\\mapedit"));       // folders are not files
  EXPECT_TRUE(ChDir("\\mapedit"));
  EXPECT_EQ(CurDir(), (Root() / "mapedit").string());
  EXPECT_FALSE(ChDir("\\nowhere"));
}

TEST_F(DirTest, KillPatternDeletesAllAndNeverLoopsOnUndeletable) {
  WriteFile("1.log", "");
  WriteFile("2.LOG", "");
  WriteFile("keep.txt", "");
  EXPECT_EQ(KillPattern("\\*.log"), 2);
  EXPECT_EQ(Dir("\\*.*"), (Names{"keep.txt"}));
  // A file in a folder without write permission cannot be deleted: the call returns.
  WriteFile("locked/x.log", "");
  // Read and execute still let the folder be listed, but removing an entry needs write permission
  // on the folder, so the file is found and cannot be deleted.
  std::filesystem::permissions(Root() / "locked", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
  const int deleted = KillPattern("\\locked\\*.log");
  // Restored before any check, so that the scratch folder can be removed whatever the outcome.
  std::filesystem::permissions(Root() / "locked", std::filesystem::perms::owner_all);
  // A process running as root ignores the permission bits and deletes the file, so the file is
  // checked only when nothing was deleted.
  if (deleted == 0) {
    EXPECT_TRUE(Exists("\\locked\\x.log"));  // root may delete it anyway
  }
  EXPECT_EQ(KillPattern("\\nothing\\*.log"), 0);
}

}  // namespace
}  // namespace platform::files
