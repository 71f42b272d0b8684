#pragma once
// A small installation for the equipment editor's tests, built in the test's own
// folder: data tables, a nation set "default" with three nations, an icon sheet and an
// equipment file pair of a few records.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/session.h"

namespace equipeditor::testing {

struct Rec {
  std::string name;
  std::vector<int16_t> f = std::vector<int16_t>(46, 0);  // fields 0 to 45
};

// Reads and writes whole files as bytes.
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// Records as the file pair stores them.
std::string RecordsBytes(const std::vector<Rec>& recs);
std::string NamesBytes(const std::vector<Rec>& recs);
std::vector<Rec> ReadPair(const std::filesystem::path& eqp);

// The default fixture records: six records of classes 0, 1, 2, 1, 14 and 1 with
// nations, costs and icons.
std::vector<Rec> SampleRecords();

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The installation folder and the set's equipment folder.
  std::filesystem::path root;
  std::filesystem::path equipment;
  std::filesystem::path Eqp() const { return equipment / "trzeqp.eqp"; }
  std::filesystem::path Names() const { return equipment / "trzeqp.txt"; }

  void WritePair(const std::vector<Rec>& recs);
  // Starts the editor (the main window shown) and opens the set's equipment file
  // through the File Open window.
  void StartEditor();
  void OpenEquipment(const std::filesystem::path& folder, const std::string& name = "trzeqp.eqp");
  // Opens a file of another kind through the File Open window (".csv", ".kwf").
  void LoadThroughFileOpen(const std::string& extension, const std::filesystem::path& folder,
                           const std::string& name);

  std::unique_ptr<platform::headless::Session> s;
};

}  // namespace equipeditor::testing
