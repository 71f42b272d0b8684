#include "mapeditor/windows/map_file.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/map_format.h"
#include "mapeditor/document/nation_set.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/old_map_layout.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/control_window.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/scrolling.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/strings.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pictures.h"

namespace mapeditor {

namespace ui = platform::ui;

namespace {

constexpr const char* kAutosavePath = "\\autosave.map";

// The hourglass over the view while a map is read or written.
class Hourglass {
 public:
  explicit Hourglass(ui::Control& control) : control_(control) {
    control_.SetMousePointer(ui::vbHourglass);
  }
  ~Hourglass() { control_.SetMousePointer(ui::vbDefault); }

 private:
  ui::Control& control_;
};

void Report(const std::string& text) {
  ui::MsgBox(text, ui::vbExclamation);
}

// The view of a map just installed: the hex positions for its size, a cleared picture,
// and the view with its bars at the top-left hex.
void ShowNewMap(Form1& main) {
  FillHexPixelTable();
  main.Picture1.Cls();
  StartViewAtTopLeft();
}

}  // namespace

bool LoadMap() {
  Form1& main = MainWindow();
  Hourglass wait(main.Picture1);
  std::string bytes;
  if (!ReadWholeFile(MapFilePath, bytes)) {
    Report(MessagePath(MapFilePath) + " not found.");
    return false;
  }
  if (!HasMapHeader(bytes)) return LoadMapOld();
  MapFileContents map;
  std::string error;
  if (!ParseMapFile(bytes, MessagePath(MapFilePath), map, error)) {
    Report(error + " The map was not opened.");
    return false;
  }
  InstallMap(map);
  ShowNewMap(main);
  if (map.hasObjectives) {
    NumObjectives = map.numObjectives;
    Objectives = std::move(map.objectives);
  }
  std::string set = map.nationSet;
  if (set.empty() && !NationSetName.empty()) set = NationSetName;
  if (set != NationSetName) {
    ControlWindow().Unload();
    // A set that cannot be loaded leaves the set in use, name and nations together.
    const std::string previous = NationSetName;
    NationSetName = set;
    if (LoadNationSet())
      LoadFlagBitmaps();
    else
      NationSetName = previous;
  }
  RedrawBuffers();
  // A file without an objective table gets one built from its features.
  if (!map.hasObjectives) BuildObjectiveList();
  BuildOriginalOwnerMap();
  UnloadJumpMap();
  return true;
}

bool SaveMap() {
  if (MapFileName.empty()) MapFileName = "newmap.map";
  if (MapFilePath.empty()) return false;
  Form1& main = MainWindow();
  Hourglass wait(main.Picture1);
  main.Label3.SetVisible(true);
  const std::string base =
      platform::basic::Left(MapFilePath, platform::basic::Len(MapFilePath) - 4);
  DrawStrategicMap();
  BuildObjectiveList();
  const bool picture = ui::SavePicture(StrategicPicture(), base + ".bmp");
  RedrawBuffers();
  main.Label3.SetCaption("Writing map data");
  const bool mapWritten = WriteWholeFile(MapFilePath, MapFileBytes(true));
  const bool controlWritten = WriteWholeFile(base + ".ctl", ControlFileBytes());
  if (!mapWritten || !controlWritten || !picture) {
    main.Label3.SetCaption("Map not saved");
    Report("The map could not be written to " +
           MessagePath(mapWritten ? (controlWritten ? base + ".bmp" : base + ".ctl") : MapFilePath) + ".");
    return false;
  }
  main.Label3.SetCaption("Map Saved");
  return true;
}

void WriteAutosaveMap() {
  MainWindow().Label3.SetCaption("Writing map data");
  if (WriteWholeFile(ProgramPath(kAutosavePath), MapFileBytes(false))) {
    AutosaveDocumentNumber = DocumentNumber;
    AutosaveMapPath = MapFilePath;
  } else {
    Report("The undo copy " + MessagePath(kAutosavePath) + " could not be written.");
  }
}

namespace {

// True when the undo copy was written in this run for another map than the one in hand:
// another document that is not the same map file opened again. A copy of an earlier
// run belongs to no map known here and is taken when its size fits.
bool CopyOfAnotherMap() {
  if (AutosaveDocumentNumber < 0 || AutosaveDocumentNumber == DocumentNumber) return false;
  if (AutosaveMapPath.empty() || MapFilePath.empty()) return true;
  return platform::files::Resolve(AutosaveMapPath) != platform::files::Resolve(MapFilePath);
}

}  // namespace

bool LoadAutosaveMap() {
  std::string bytes;
  MapFileContents copy;
  std::string error;
  const std::string path = ProgramPath(kAutosavePath);
  if (CopyOfAnotherMap() || !ReadWholeFile(path, bytes)) {
    Report("There is no undo copy of this map: nothing was restored.");
    return false;
  }
  if (!ParseMapFile(bytes, MessagePath(path), copy, error) || !copy.hasObjectives || copy.maxCol != MapMaxCol ||
      copy.maxRow != MapMaxRow) {
    Report("The undo copy " + MessagePath(path) + " does not fit this map: nothing was restored.");
    return false;
  }
  HexLayers = std::move(copy.layers);
  HexTile = std::move(copy.tiles);
  HexOwner = std::move(copy.owners);
  HexDeployment = std::move(copy.deployment);
  HexLandmass = std::move(copy.landmass);
  NumObjectives = copy.numObjectives;
  Objectives = std::move(copy.objectives);
  BuildOriginalOwnerMap();
  RedrawBuffers();
  return true;
}

bool LoadMapOld() {
  Form1& main = MainWindow();
  main.Picture1.SetMousePointer(platform::ui::vbHourglass);
  std::string bytes, error;
  MapFileContents map;
  bool ok = ReadWholeFile(MapFilePath, bytes) && ParseOldMapFile(bytes, MessagePath(MapFilePath), map, error);
  if (ok)
    for (int x = 0; x <= map.maxCol && ok; ++x)
      for (int y = 0; y <= map.maxRow && ok; ++y)
        if (map.tiles(x, y) < 0 || map.tiles(x, y) > TileCount) {
          error = "The map " + MessagePath(MapFilePath) + " uses tile " + std::to_string(map.tiles(x, y)) +
                  ", which the tile sheet does not hold.";
          ok = false;
        }
  if (!ok) {
    main.Picture1.SetMousePointer(platform::ui::vbDefault);
    platform::ui::MsgBox(
        (error.empty() ? MessagePath(MapFilePath) + " could not be read." : error) + " The map was not opened.",
        platform::ui::vbExclamation);
    return false;
  }
  // The map's name is the file's own name, not the whole path.
  MapFileName = platform::files::FileNamePart(MapFilePath);
  InstallMap(map);
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      HexLayers(x, y, 0) = static_cast<uint8_t>(TerrainOfTile(HexTile(x, y)));
  ShowNewMap(main);
  RedrawBuffers();
  BuildObjectiveList();
  UnloadJumpMap();
  DrawStrategicMap();
  main.Picture1.SetMousePointer(platform::ui::vbDefault);
  return true;
}

}  // namespace mapeditor
