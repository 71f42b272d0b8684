/*
 * Sets the side to move together with the nation acting for it. Both SetSideToMove forms and the
 * repair at the end fall back on ActingNation, while ChooseActingNation changes the nation alone
 * after a membership test.
 */
#include "game/world/side_to_move.h"

#include "game/opponent/opponent.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"

namespace game {

int ActingNation(int side) {
  int first = 0;
  for (int n = 1; n <= NationCount; ++n) {
    if (!NationSide.InBounds(n) || NationSide(n) != side) continue;
    // A nation with AI value 0 wins at once; otherwise the lowest number stands. If nations 3 and
    // 5 share a side and only 5 has value 0, the result is 5.
    if (NationAI.InBounds(n) && NationAI(n) == 0) return n;
    if (first == 0) first = n;
  }
  return first;
}

void SetSideToMove(int side) {
  CurSide = static_cast<int16_t>(side);
  CurNation = static_cast<int16_t>(side >= 1 && side <= SideCount ? ActingNation(side) : 0);
}

void SetSideToMove(int side, int nation) {
  CurSide = static_cast<int16_t>(side);
  CurNation = static_cast<int16_t>(ActingNationFor(side, nation));
}

int ActingNationFor(int side, int nation) {
  if (side >= 1 && nation >= 1 && nation <= NationCount && NationSide.InBounds(nation) &&
      NationSide(nation) == side)
    return nation;
  return side >= 1 && side <= SideCount ? ActingNation(side) : 0;
}

bool NationOfSideToMove(int nation) {
  return CurSide >= 1 && nation >= 1 && nation <= NationCount && NationSide.InBounds(nation) &&
         NationSide(nation) == CurSide;
}

bool ChooseActingNation(int nation) {
  if (!NationOfSideToMove(nation)) return false;
  CurNation = static_cast<int16_t>(nation);
  return true;
}

bool PersonsPhase() {
  return AITurnRunning == 0 && GameOver == 0 && !GameStepLetsEventsRun() && CurSide >= 1 && CurSide <= SideCount &&
         !SideIsComputer(CurSide);
}

void KeepActingNationOfSideToMove() {
  // Outside a person's phase CurNation is left alone, even when it belongs to another side.
  if (PersonsPhase() && !NationOfSideToMove(CurNation)) CurNation = static_cast<int16_t>(ActingNation(CurSide));
}

}  // namespace game
