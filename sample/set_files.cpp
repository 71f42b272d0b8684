#include "sample/set_files.h"

#include <string>

#include "sample/equipment_catalogue.h"
#include "sample/nations_table.h"
#include "sample/output_files.h"
#include "sample/rule_tables.h"

namespace sample {
namespace {

void WriteNations(const fs::path& folder) {
  TextFile nations(folder / "nations.txt");
  nations.Line(NumberText(kNationCount));
  for (const NationEntry& n : kNations) nations.Record({std::string(n.name), n.tileRow});
  nations.Save();

  TextFile medals(folder / "medals.txt");
  medals.Record({"Medal row of each nation in medals.bmp"});
  for (const NationEntry& n : kNations) medals.Record({std::string(n.name), n.medalRow});
  medals.Save();
}

void WriteEquipmentFile(const fs::path& folder) {
  ByteWriter records;
  ByteWriter names;
  for (const UnitType& t : EquipmentSet()) {
    for (auto v : t.fields) records.Int16(v);
    names.Fixed(t.name, 20);
  }
  records.Save(folder / "trzeqp.eqp");
  names.Save(folder / "trzeqp.txt");
}

// A purchase list: the list's nation name, then one section per class with the
// numbers of the records that the nation may buy (its own and those open to every
// nation), each section ended by -1. nation 0 is the list open to every nation.
void WritePurchaseList(const fs::path& file, int nation, std::string_view heading) {
  TextFile f(file);
  f.Line(heading);
  const auto& set = EquipmentSet();
  for (int c = 0; c <= kClassMax; ++c) {
    f.Line(ClassNames()[c]);
    for (std::size_t r = 1; r < set.size(); ++r) {
      const auto& fields = set[r].fields;
      if (fields[1] == c && fields[22] > 0 && (fields[44] == 0 || fields[44] == nation))
        f.Line(std::to_string(r));
    }
    f.Line("-1");
  }
  f.Save();
}

void WriteGenericList(const fs::path& file) {
  TextFile f(file);
  for (const GenericEntry& e : GenericEntries())
    f.Record({std::string(e.label), EquipmentNumber(e.designKey)});
  f.Save();
}

// The engineering values of the set's records, which the equipment editor adds to
// records it builds from the older layout (that layout has no place for them).
void WriteSpecialAttributes(const fs::path& data) {
  TextFile f(data / "specattr.txt");
  f.Record({"Bridging and engineer values: record number, bridging, engineer"});
  const auto& set = EquipmentSet();
  for (std::size_t r = 1; r < set.size(); ++r) {
    const auto& fields = set[r].fields;
    if (fields[35] != 0 || fields[36] != 0) f.Record({static_cast<int>(r), fields[35], fields[36]});
  }
  f.Record({-1, 0, 0});
  f.Save();
}

void WriteColors(const fs::path& graphics) {
  TextFile f(graphics / "colors.txt");
  f.Record(
      {"Colours of the game's lists: background red, green, blue, then text red, green, blue"});
  f.Record({"listbox", "back", 238, 231, 210, "fore", 46, 34, 18});
  f.Save();
}

}  // namespace

void WriteEquipmentSet(const fs::path& install, const char* setName) {
  const fs::path set = install / setName;
  WriteNations(set / "nations");
  const fs::path equipment = set / "equipment";
  WriteEquipmentFile(equipment);
  for (int n = 1; n <= kNationCount; ++n)
    WritePurchaseList(equipment / (std::string(kNations[n - 1].name) + ".eqs"), n,
                      kNations[n - 1].name);
  WritePurchaseList(equipment / "basic.eqs", 0, "Any");
  WriteGenericList(equipment / "generic.eqs");
  WriteColors(install / "graphics");
  WriteSpecialAttributes(install / "data");
}

}  // namespace sample
