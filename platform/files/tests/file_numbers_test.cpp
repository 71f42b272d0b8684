/*
 * Follows numbered files through opening, use, a wrong form and closing, in one sequence where
 * each step relies on the numbers left open by the earlier ones.
 */
#include "platform/files/file_numbers.h"

#include <gtest/gtest.h>

#include "platform/files/errors.h"
#include "scratch_folder.h"

namespace platform::files {
namespace {

class FileNumbers : public testing::ScratchTest {};

TEST_F(FileNumbers, OpenUseCloseByNumber) {
  Close(7);  // not open: nothing happens
  EXPECT_EQ(FreeFile(), 1);
  ASSERT_TRUE(OpenOutput(1, "\\t.txt"));
  Output(1).WriteItems({"a", 1});
  Close(1);
  ASSERT_TRUE(OpenInput(1, "\\t.txt"));
  EXPECT_EQ(Input(1).ReadItem(), "a");
  EXPECT_THROW(Binary(1), FileError);  // open, but not for binary access
  ASSERT_TRUE(OpenBinary(15, "\\bomb.dat"));
  Binary(15).PutInt32(1, 9);
  EXPECT_TRUE(IsOpen(15));
  // Number 1 is open for input and 15 is far above, so 2 is the lowest gap.
  EXPECT_EQ(FreeFile(), 2);
  EXPECT_FALSE(OpenInput(2, "\\missing.txt"));
  // A failed open must not occupy the number.
  EXPECT_FALSE(IsOpen(2));
  CloseAll();
  EXPECT_FALSE(IsOpen(1));
  EXPECT_FALSE(IsOpen(15));
  EXPECT_THROW(Input(1), FileError);
  // The one 32-bit value is on disk after CloseAll.
  EXPECT_EQ(ReadFile("bomb.dat").size(), 4u);
}

}  // namespace
}  // namespace platform::files
