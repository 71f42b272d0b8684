#pragma once
// The commands of the equipment editor, grouped by what they work on. The record
// display and the messages are the main window's; everything else works through the
// record operations of equipment_file.h on the open file pair.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::files {
class TextOutput;
}

namespace equipeditor {

// --- Record display (main window) ---------------------------------------------------
// Loads record n and shows it in full in the main window.
void read_unit(int16_t n);
// Builds record n from the main window, writes it and shows it again. Refuses (with a
// message) a negative number and a box outside the 16-bit range.
void write_unit(int16_t n);
// Opens EqpFile (set by the caller) with its names file, after checking the pair.
// False, with a message and no file changed, when the pair cannot be opened.
bool open_eqp();
// The program's start: shows the main window and opens the equipment file of the
// installation's default set, when there is one.
void StartEditor();
// Opens the equipment file `name` of a folder with the nations file and the icon sheet
// of its equipment set, as the File Open window's Load does. False when it could not
// be opened (a message has said why).
bool OpenEquipmentSet(const std::string& folder, const std::string& name);
// Fills the unit list with every name, repairing records on the way.
void Load_list1();
// Shows the record the window shows again, from the file, without its warnings.
void ReshowRecord();

// --- Messages ----------------------------------------------------------------------
// A message box with an OK button.
void ShowMessage(std::string_view text);
// A message box with the given buttons (constants of platform/ui); returns the answer.
int AskQuestion(std::string_view text, int buttons);
// Shows a text in the main window's progress label and repaints it at once.
void ShowProgress(std::string_view text);

// --- Nation set --------------------------------------------------------------------
// The most nations a nations file may hold, as the game reads it.
inline constexpr int kMostNations = 255;
// Loads a nations file (the default set's when none exists at path, path then names
// it), sorts it and fills both nation lists. False, with a message, when the file is
// malformed or no nations file exists; the loaded set then stays as it was.
bool ReadNationsFile(std::string& path);
// EqpNationOrder from EqpNationNames.
void SortNationList();
// Selects the buffer's nations in the two lists.
void UpdateNationsBoxes();
// The name of nation k, "any" for 0, the number itself for one the set does not hold.
std::string NationNameForExport(int k);

// --- Purchase lists ----------------------------------------------------------------
void CreateCountryEqsFiles();
void UpdateNationsFromEQS();

// --- Icons -------------------------------------------------------------------------
void displayicon();
std::string FileSafeName(std::string text);
void ExportIcon();
void CreateIconList();

// --- Copy and paste ----------------------------------------------------------------
void CopyUnitValues();
void PasteCopiedValues();

// --- CSV -----------------------------------------------------------------------------
void MakeCSV();
void ImportCSVFile(const std::string& path);

// --- Checks, packing, scanning -------------------------------------------------------
void CheckFuelSettings();
void PackFile();
void ScanAllRecords();

// --- Unit cost -----------------------------------------------------------------------
void FigureUnitCost();

// --- Older layout ----------------------------------------------------------------------
// The export file's path when the user has not chosen another: tankgear.eqp in the
// program's folder.
std::string DefaultExportFile();
void WriteRecordToExportFile();
void AppendAllToExportFile();
void xDefaults();
void CreateExtra(const std::string& path);
void ReadSpecialAttributes(int16_t record);
void BiggerExtra(const std::string& path);
// Default sounds: the move sound of a move mode and class (0 when the table has
// none), and the ground, air and naval attack sounds of a class.
int MoveSoundFor(int moveMode, int unitClass, int moveAllowance);
void AttackSoundsFor(int unitClass, int& ground, int& air, int& naval);

// --- Text report ---------------------------------------------------------------------
void SaveTextReport();

// --- .kwf import ----------------------------------------------------------------------
void ImportKwfFile(const std::string& path);

// --- Paths -----------------------------------------------------------------------------
// A file of the program's folder: AppPath() followed by name ("\trzeqp.csv").
std::string ProgramFile(std::string_view name);
// A path as the messages show it: its path in the installation below the installation
// folder ("\default\equipment\trzeqp.eqp"), else its real path.
std::string DisplayPath(std::string_view path);
// Replaces the text file at path with an empty one open in out. False (after a message
// saying so) when it cannot be written.
bool CreateTextFile(platform::files::TextOutput& out, const std::string& path);

}  // namespace equipeditor
