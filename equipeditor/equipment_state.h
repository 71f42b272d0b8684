#pragma once
// The equipment editor's module-level state: the record buffer and the open file
// pair, the tables read at start-up, the nation set, the icon sheet, the copy buffer
// and the older-layout export. One program instance holds one of each.

#include <cstdint>
#include <string>

#include "equipeditor/equipment_fields.h"
#include "platform/basic/array.h"

namespace equipeditor {

using platform::basic::Array;

// Fields of one equipment record and its stored size.
inline constexpr int kLastField = FieldNumber(EquipmentField::Last);
inline constexpr int kRecordBytes = 92;
inline constexpr int kNameBytes = 20;

// The record buffer and the open records / names files.
extern Array<int16_t> EqpRec;  // fields 0 to 45 of the current record
extern std::string EqpName;    // its name as stored, 20 characters
extern std::string EqpFile;    // path of the open records file; empty when none
extern std::string EqpNamesFile;
extern int32_t RecLength;       // 92
extern int16_t LastRec;         // number of the last record; -1 for an empty file
extern int16_t RecNum;          // the current record
extern int16_t ShownRecord;     // the record the main window shows
extern int16_t NationUsedBy;    // field 44 as last read or chosen
extern int16_t NationOfOrigin;  // field 45 as last read or chosen
extern bool SyncingUnitList;    // set while read_unit moves the unit list's selection

// Set up by the main window's start-up.
extern int16_t EditorVersion;
extern int16_t IconWidth;
extern int16_t IconHeight;
extern Array<std::string> EqpClassNames;  // 0 to EqpLastClass
extern int16_t EqpLastClass;              // -1 while no class is known
extern Array<int16_t> EqpUsesFuel;        // per move mode: 1 uses fuel, else 0
extern int16_t ClassFilter;               // -1 = all classes
extern std::string OpenExtension;         // ".eqp", ".csv" or ".kwf"

// The nation set of the open equipment set.
extern std::string LastOpenFolder;
extern std::string GameRoot;  // the set's folder, ending with a separator; may be empty
extern int16_t EqpNationCount;
extern Array<std::string> EqpNationNames;  // 0 to EqpNationCount (0 unused)
extern Array<int16_t> EqpNationOrder;      // list position -> nation number

// The icon sheet.
extern int16_t IconsPerRow;
extern std::string IconSheetFile;
extern int16_t IconPickMode;
extern int16_t ShownIcon;

// Copy and paste.
extern std::string CopiedName;
extern Array<int16_t> CopiedRec;  // 0 to 45

// Older-layout export.
extern std::string ExportFile;
extern Array<int16_t> ExtraRec;  // 0 to 14, fields 31 to 45

// Puts every variable back to its start value (the tests' fresh program).
void ResetEditorState();

}  // namespace equipeditor
