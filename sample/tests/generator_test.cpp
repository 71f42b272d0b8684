// The generator as a whole: the same inputs give the same installation byte for byte,
// and a missing input is reported by name.
#include "sample/generator.h"

#include <gtest/gtest.h>

#include "sample/tests/installation_fixture.h"

namespace sample::testing {
namespace {

TEST(Generator, SameInputsGiveTheSameFiles) {
  const fs::path a = FreshFolder("same_a");
  const fs::path b = FreshFolder("same_b");
  GenerateInstallation(a, DefaultInputsFolder());
  GenerateInstallation(b, DefaultInputsFolder());
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(a)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path other = b / fs::relative(entry.path(), a);
    ASSERT_TRUE(fs::exists(other)) << other;
    EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(other)) << entry.path();
  }
  EXPECT_GT(files, 40);
}

TEST(Generator, MissingInputIsNamed) {
  const fs::path inputs = FreshFolder("no_inputs");
  try {
    GenerateInstallation(FreshFolder("no_inputs_out"), inputs);
    ADD_FAILURE() << "generated without inputs";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("duel_map.txt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace sample::testing
