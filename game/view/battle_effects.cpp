// Unit sounds, the turn banner, the explosion animation and the cross-hair.

#include "game/view/battle_effects.h"

#include "game/combat/explosion_rings.h"
#include "game/commands/main_window_services.h"
#include "game/commands/question_window.h"
#include "game/commands/stopwatch.h"
#include "game/commands/unit_panels.h"
#include "game/setup/scenario_state.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/view_internal.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/rule_tables.h"
#include "platform/basic/format.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"

namespace game {

namespace gdi = platform::gdi;
using namespace view;

namespace {

// Unit sounds go through the shared equipment record: a type is chosen, its record is read into
// EqpRec, and a field of it gives the number in the sound file's name. The turn banner puts one
// text on both the main window's label and the message window. Explosion and CrossHair draw
// straight onto the visible map and then restore it, the first from a saved patch, the second from
// the map buffer.
constexpr int kPendingActionSound = 1218;

// The equipment type whose sounds a unit makes: the side's transport type for air and
// naval transports, the organic transport's type while mounted, else its own.
int SoundEquipment(int u) {
  // A transport whose side lies outside its table falls through to the mounted test and then to
  // its own type. A naval transport also does so while NavalTransport is not 0.
  const int side = Unit(u, UnitField::Side);
  const int cls = Unit(u, UnitField::Class);
  if (cls == kClassAirTransport && SideAirTransport.InBounds(side, 0)) return SideAirTransport(side, 0);
  if (cls == kClassNavalTransport && NavalTransport == 0 && SideNavalTransport.InBounds(side, 0))
    return SideNavalTransport(side, 0);
  if (Unit(u, UnitField::Mounted) != 0) return Unit(u, UnitField::OrganicTransport);
  return Unit(u, UnitField::Equipment);
}

std::string SoundPath(int number) { return "\\sounds\\" + std::to_string(number) + ".wav"; }

// A field outside the record gives 0, which SoundPath turns into \sounds\0.wav.
int EqpField(int f) { return EqpRec.InBounds(f) ? EqpRec(f) : 0; }

}  // namespace

// The combat sounds follow the move sound in the record, so target type 2 reads MoveSound + 2.
// Type 0 is taken as 1, since an offset of 0 would play the move sound.
void PlayUnitCombatSound(int unit, int targetType) {
  if (SoundEffects == 0) return;
  ReadEquipmentRecord(SoundEquipment(unit));
  const int k = targetType == 0 ? 1 : targetType;
  PlaySoundEffect(SoundPath(EqpField(static_cast<int>(EquipmentField::MoveSound) + k)));
  Pause(200);
}

void PlayUnitMoveSound(int unit) {
  if (SoundEffects == 0) return;
  int number = kPendingActionSound;
  // At -1 the equipment record is left unread and \sounds\1218.wav is played.
  if (PendingUnitAction != -1) {
    ReadEquipmentRecord(SoundEquipment(unit));
    number = EqpField(static_cast<int>(EquipmentField::MoveSound));
  }
  PlaySoundEffect(SoundPath(number));
}

std::string TurnBannerText() {
  namespace basic = platform::basic;
  const std::string month = MonthNames.InBounds(GameMonth) ? MonthNames(GameMonth) : std::string();
  const std::string side = SideName.InBounds(CurSide) ? SideName(CurSide) : std::string();
  return ScenarioDescription + "\r" + month + " " + basic::Str(static_cast<int>(GameDay)) + ", " +
         basic::Str(static_cast<int>(GameYear)) + "\r" + side + "\r" + " Turn # " +
         basic::Str(static_cast<int>(TurnNumber));
}

void ShowTurnBanner() {
  Form1& f = MainWindow();
  const std::string text = TurnBannerText();
  f.Label7.SetCaption(text);
  f.Label7.Refresh();
  f.List1.Move(f.Label7.Left() + f.Label7.Width() + 20, f.Label7.Top());
  LoadList1();
  CloseMessageWindow();
  // For a computer side only the label and the list change; there is no economy line, sound or
  // message.
  if (SideAI(CurSide) != 0) return;
  // A person's side shows its own figures with its turn, after a saved game is opened
  // as well as at its start.
  f.Label2.SetCaption(EconomyTextOf(CurSide, CurNation));
  const std::string sound = "\\sounds\\yourturn.wav";
  if (platform::files::Exists(sound)) PlaySoundEffect(sound);
  // The timer stands still while the message call runs and starts again when it returns.
  HaltTimer();
  ShowMessageWindow(text, true);
  StartTimer();
}

void Explosion(int col, int row) {
  // The sound comes before the sight checks, so an explosion without a picture can still be heard.
  if (Spot(0, col, row) == 0 && SideAI(CurSide) > 0 && SoundEffects == 1)
    PlayWaveAsync("\\sounds\\explode.wav");
  // This scenario type draws rings instead and returns before the sight check below.
  if (ScenarioType == 10) {
    ExplosionRings(col, row);
    return;
  }
  // The picture plays only where the person in front of the map sees the hex; an
  // explosion out of their sight is at most heard.
  if (!MainWindowLoaded() || !MapShowsHexToThePerson(col, row)) return;
  Form1& f = MainWindow();
  const int x = HexPictureX(col), y = HexPictureY(col, row);
  // Keeps the tile as it was before the first frame. Each frame is wiped with this copy, otherwise
  // the frames would pile up on one another.
  gdi::BitBlt(f.Picture10.hDC(), 0, 0, TileWidth, TileHeight, f.Picture1.hDC(), x, y, gdi::SRCCOPY);
  f.Picture10.CommitImage();
  f.Picture10.Refresh();
  // Seven frames lie side by side in the sheet, 60 pixels apart, from x = 0 to x = 360.
  for (int i = 0; i <= 6; ++i) {
    DrawMasked(f.Picture1.hDC(), x, y, UnitIconWidth, UnitIconHeight, X101DC, X101MaskDC, 60 * i, 0);
    f.Picture1.Refresh();
    Pause(75);
    gdi::BitBlt(f.Picture1.hDC(), x, y, TileWidth, TileHeight, f.Picture10.hDC(), 0, 0, gdi::SRCCOPY);
  }
}

void CrossHair(int col, int row) {
  if (!MainWindowLoaded() || !MapShowsHexToThePerson(col, row)) return;
  Form1& f = MainWindow();
  DrawMasked(f.Picture1.hDC(), HexPictureX(col), HexPictureY(col, row), TileWidth, TileHeight, ExplosionDC,
             ExplosionMaskDC, kMarkerCrossHair * TileWidth, 0);
  f.Picture1.Refresh();
  Pause(200);
  // The mark was drawn on the picture and not in the buffer, so printing the hex into the buffer
  // and copying that to the screen removes it. DrawTargetDC stays on the map buffer afterwards.
  DrawTargetDC = MapBufferDC;
  Print_hex(col, row, 0);
  BlitPic1();
}

}  // namespace game
