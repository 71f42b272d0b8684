/*
 * Checks the mapping between program path strings and real paths in both directions, and the
 * cleaning of names used as one path component. Most cases create files with one spelling and
 * resolve another, expecting the spelling on disk. The message test also opens files through
 * BinaryFile and TextInput, since the names they report must follow ToProgramPath.
 */
#include "platform/files/paths.h"

#include <gtest/gtest.h>

#include "platform/files/binary_file.h"
#include "platform/files/errors.h"
#include "platform/files/install_folder.h"
#include "platform/files/text_input.h"
#include "scratch_folder.h"

namespace platform::files {
namespace {

using testing::ScratchTest;
namespace fs = std::filesystem;

class Paths : public ScratchTest {};

TEST_F(Paths, InstallFolderAndAppPath) {
  EXPECT_EQ(InstallFolder(), Root());
  EXPECT_EQ(AppPath(), Root().string());
  // The trailing slash must vanish, because programs append strings that begin with a separator.
  SetInstallFolder(Root().string() + "/");
  EXPECT_EQ(AppPath(), Root().string());
}

TEST_F(Paths, ResolvesBelowInstallFolderIgnoringCase) {
  WriteFile("Data/Hex_Info.txt", "x");
  WriteFile("sounds/1098.WAV", "x");
  EXPECT_EQ(Resolve("\\data\\hex_info.txt"), Root() / "Data" / "Hex_Info.txt");
  EXPECT_EQ(Resolve("\\DATA\\HEX_INFO.TXT"), Root() / "Data" / "Hex_Info.txt");
  // A Linux prefix followed by backslashes is the usual mixed form, since AppPath() itself
  // contains slashes.
  EXPECT_EQ(Resolve(AppPath() + "\\sounds\\1098.wav"), Root() / "sounds" / "1098.WAV");
  EXPECT_EQ(Resolve("data\\hex_info.txt"), Root() / "Data" / "Hex_Info.txt");  // current folder
  EXPECT_EQ(Resolve("\\data\\.\\hex_info.txt"), Root() / "Data" / "Hex_Info.txt");
  // Doubled separators count as one and do not produce empty components.
  EXPECT_EQ(Resolve("\\\\data\\\\hex_info.txt"), Root() / "Data" / "Hex_Info.txt");
  EXPECT_TRUE(Exists("\\data\\HEX_INFO.txt"));
  EXPECT_TRUE(FolderExists("\\DATA"));
  EXPECT_FALSE(Exists("\\data"));  // a folder is not a file
  EXPECT_FALSE(FolderExists("\\data\\hex_info.txt"));
}

TEST_F(Paths, MissingTailKeepsItsSpelling) {
  fs::create_directories(Root() / "Sav");
  // Only "Sav" exists, so it takes the spelling on disk while the file name keeps its own.
  EXPECT_EQ(Resolve("\\sav\\New Game.SAV"), Root() / "Sav" / "New Game.SAV");
  // With no component present, the whole tail is kept, ready for creating it.
  EXPECT_EQ(Resolve("\\NewDir\\Sub\\x.txt"), Root() / "NewDir" / "Sub" / "x.txt");
  EXPECT_FALSE(Exists("\\sav\\New Game.SAV"));
}

TEST_F(Paths, ExactSpellingWinsOverOtherCase) {
  // Needs a case-sensitive file system, where these are two separate files.
  WriteFile("data/a.txt", "lower");
  WriteFile("data/A.TXT", "upper");
  EXPECT_EQ(Resolve("\\data\\A.TXT"), Root() / "data" / "A.TXT");
  EXPECT_EQ(Resolve("\\data\\a.txt"), Root() / "data" / "a.txt");
  // Neither spelling exact: the first in byte order, whatever the listing order.
  EXPECT_EQ(Resolve("\\data\\A.txt"), Root() / "data" / "A.TXT");
}

TEST_F(Paths, AbsoluteAndDrivePaths) {
  WriteFile("x/File.txt", "1");
  const std::string abs = (Root() / "x" / "File.txt").string();
  EXPECT_EQ(Resolve(abs), Root() / "x" / "File.txt");
  // Absolute paths are matched as well: "X" finds "x" and "file.TXT" finds "File.txt".
  EXPECT_EQ(Resolve((Root() / "X" / "file.TXT").string()), Root() / "x" / "File.txt");
  // The one drive is the file system root.
  std::string drive = "C:" + abs;
  // Turns "C:/..." into "C:\...", so the drive and the separators are tested together.
  for (char& c : drive)
    if (c == '/') c = '\\';
  EXPECT_EQ(Resolve(drive), Root() / "x" / "File.txt");
}

// Messages name a file below the installation folder by its path there, however the
// program spelled it, and a file elsewhere by its real path; the readers' messages
// and the names they give come from the same rule.
TEST_F(Paths, MessagesNameInstallationFilesByTheirPathInTheInstallation) {
  WriteFile("Scenario/Test.oob", "1,x");
  WriteFile("data/world/s0100.map", "");
  // Its full path begins with the text of the installation folder, yet it lies beside that folder.
  // A comparison of plain strings would wrongly shorten it; comparing whole components does not.
  const fs::path outside = Root().parent_path() / (Root().filename().string() + "-outside.txt");
  struct Case {
    fs::path real;
    std::string name;
  };
  // The expected names carry the spelling of the real path, not that of the request. The ".."
  // entry shows that paths are normalised first, and "new.sav" that the file need not exist.
  const Case cases[] = {
      {Root() / "Scenario" / "Test.oob", "\\Scenario\\Test.oob"},
      {Resolve("\\scenario\\test.OOB"), "\\Scenario\\Test.oob"},
      {Resolve(AppPath() + "\\data\\world\\s0100.map"), "\\data\\world\\s0100.map"},
      {Root() / "data" / ".." / "data" / "world" / "s0100.map", "\\data\\world\\s0100.map"},
      {Root() / "sav" / "new.sav", "\\sav\\new.sav"},
      // A folder beside the installation whose name begins with the installation's.
      {outside, outside.string()},
      {fs::path("/tmp/elsewhere.txt"), "/tmp/elsewhere.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToProgramPath(c.real), c.name) << c.real;

  BinaryFile bin;
  // Opened by two spellings, rooted and with the AppPath() prefix, the file must report one name.
  ASSERT_TRUE(bin.OpenReadOnly("\\DATA\\World\\S0100.MAP"));
  EXPECT_EQ(bin.Name(), "\\data\\world\\s0100.map");
  ASSERT_TRUE(bin.Open(AppPath() + "\\data\\world\\s0100.map"));
  EXPECT_EQ(bin.Name(), "\\data\\world\\s0100.map");
  TextInput in;
  ASSERT_TRUE(in.Open("\\scenario\\test.oob"));
  EXPECT_EQ(in.Name(), "\\Scenario\\Test.oob");
  // The file holds just two items, so the three reads must run past its end.
  in.Skip();
  try {
    in.ReadInt();
    in.ReadInt();
    // Reached only when nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "read past the end";
  } catch (const EndOfFile& e) {
    EXPECT_EQ(std::string(e.what()), "Input past end of file: \\Scenario\\Test.oob");
  }
}

// Each forbidden character is replaced on its own, so "C:\Windows" gets two underscores, one for
// the colon and one for the backslash. A single trailing dot survives, as in "U.S.A.", while
// leading dots go. Letters outside ASCII pass through unchanged.
TEST(SafeName, Table) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Germany", "Germany"},
      {"Case Yellow", "Case Yellow"},
      {"bttl0012.log", "bttl0012.log"},
      {"Côte d'Or", "Côte d'Or"},
      {"", "_"},
      {"   ", "_"},
      {"..", "_"},
      {".", "_"},
      {"../../etc/passwd", "_._etc_passwd"},
      {"a\\b", "a_b"},
      {"C:x", "C_x"},
      {"C:\\Windows", "C__Windows"},
      {".hidden", "hidden"},
      {"  padded  ", "padded"},
      {"tab\there", "tab_here"},
      {"new\nline", "new_line"},
      {"a..b", "a.b"},
      {"what?*", "what__"},
      {"U.S.A.", "U.S.A."},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeName(c.in), c.out) << '"' << c.in << '"';
  const std::string longer(300, 'n');
  // The limit counts bytes, and these are 300 one-byte characters.
  EXPECT_EQ(SafeName(longer).size(), 200u);
}

TEST_F(Paths, SafeNameStaysInItsFolder) {
  fs::create_directories(Root() / "sav");
  for (const char* evil : {"..", "../..", "..\\..\\x", "/etc/passwd", "C:\\x"}) {
    // ".." becomes "_" and "..\..\x" becomes "_._x", so no separator or parent step is left for
    // Resolve to follow.
    const fs::path p = Resolve("\\sav\\" + SafeName(evil));
    EXPECT_EQ(p.parent_path(), Root() / "sav") << evil;
  }
}

TEST(PathParts, NameAndExtension) {
  EXPECT_EQ(FileNamePart("\\sav\\a.sav"), "a.sav");
  EXPECT_EQ(FileNamePart("a.sav"), "a.sav");
  // With no separator present, the drive prefix has to be removed by itself.
  EXPECT_EQ(FileNamePart("C:a.sav"), "a.sav");
  // A trailing separator means that the last component is empty; the folder's name is not
  // returned.
  EXPECT_EQ(FileNamePart("\\scenario\\"), "");
  EXPECT_EQ(ExtensionPart("\\maps\\europe.MAP"), "MAP");
  // The only dot belongs to the folder, so the file has no extension.
  EXPECT_EQ(ExtensionPart("\\maps.d\\europe"), "");
}

}  // namespace
}  // namespace platform::files
