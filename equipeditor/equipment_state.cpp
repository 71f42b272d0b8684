/*
 * Defines the variables that the editor's windows and commands share and change directly.
 * ResetEditorState gives each one the value it has at its definition, so a new variable or a
 * changed start value must be entered in both places.
 */
#include "equipeditor/equipment_state.h"

namespace equipeditor {

Array<int16_t> EqpRec{platform::basic::Dim(kLastField)};
std::string EqpName(kNameBytes, ' ');
std::string EqpFile;
std::string EqpNamesFile;
int32_t RecLength = kRecordBytes;
// The number of the last record, not a count: -1 means none, and loops from 0 to LastRec then do
// nothing.
int16_t LastRec = -1;
int16_t RecNum = 0;
int16_t ShownRecord = 0;
int16_t NationUsedBy = 0;
int16_t NationOfOrigin = 0;
bool SyncingUnitList = false;

int16_t EditorVersion = 1;
int16_t IconWidth = 60;
int16_t IconHeight = 50;
Array<std::string> EqpClassNames;
int16_t EqpLastClass = -1;
Array<int16_t> EqpUsesFuel;
// Class 0 is a real class, so no filter has to be -1.
int16_t ClassFilter = -1;
std::string OpenExtension = ".eqp";

std::string LastOpenFolder;
std::string GameRoot;
int16_t EqpNationCount = 0;
Array<std::string> EqpNationNames{platform::basic::Dim(0)};
Array<int16_t> EqpNationOrder{platform::basic::Dim(0)};

int16_t IconsPerRow = 0;
std::string IconSheetFile;
int16_t IconPickMode = 0;
int16_t ShownIcon = 0;

std::string CopiedName;
Array<int16_t> CopiedRec{platform::basic::Dim(kLastField)};

std::string ExportFile;
// Elements 0 to 14 hold fields 31 to 45: 45 - 31 = 14.
Array<int16_t> ExtraRec{platform::basic::Dim(14)};

// Resets variables only; an open file pair stays open until CloseEquipmentFiles.
void ResetEditorState() {
  EqpRec.Redim(kLastField);
  EqpName = std::string(kNameBytes, ' ');
  EqpFile.clear();
  EqpNamesFile.clear();
  RecLength = kRecordBytes;
  LastRec = -1;
  RecNum = 0;
  ShownRecord = 0;
  NationUsedBy = 0;
  NationOfOrigin = 0;
  SyncingUnitList = false;
  EditorVersion = 1;
  IconWidth = 60;
  IconHeight = 50;
  EqpClassNames.Erase();
  EqpLastClass = -1;
  EqpUsesFuel.Erase();
  ClassFilter = -1;
  OpenExtension = ".eqp";
  LastOpenFolder.clear();
  GameRoot.clear();
  EqpNationCount = 0;
  EqpNationNames.Redim(0);
  EqpNationOrder.Redim(0);
  IconsPerRow = 0;
  IconSheetFile.clear();
  IconPickMode = 0;
  ShownIcon = 0;
  CopiedName.clear();
  CopiedRec.Redim(kLastField);
  ExportFile.clear();
  ExtraRec.Redim(14);
}

}  // namespace equipeditor
