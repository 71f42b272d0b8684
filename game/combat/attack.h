#pragma once
// What the rest of the game uses of combat: the one attack procedure, its estimates,
// and the small rule services around it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/basic/array.h"
#include "platform/basic/random.h"

namespace game {

// Attack kinds passed to DoAttack.
constexpr int kAttackNormal = 0;
constexpr int kAttackSurprised = 2;
constexpr int kEstimateSupportOnly = 10;
constexpr int kEstimateAtDistance = 11;
constexpr int kEstimateAdjacent = 13;
constexpr int kAttackEvaded = -1;

// The single attack procedure: attacker and defender are unit rows, kind one of the
// codes above. Estimates (kind 10 and up) change no unit and return the expected
// strength losses in attacker and defender, so callers pass copies. A real attack
// may change kind to 2 (surprise) or -1 (a submarine evaded).
void DoAttack(int& attacker, int& defender, int& kind);

class GameStateKeeper;
// While one lives the game is kept whole, and put back at its end as it stood: every
// variable of the game (GameStateKeeper: the units, the map's tables, the nations' funds
// and every other variable the game's headers declare) and the random generator's place
// (every call of DoAttack reseeds it). The previews a person looks at (the hover
// readouts' expected losses) run under one, so that whatever an estimate writes on its
// way, it changes nothing of the game and the game's next draw is the one it would have
// been without them. One made while another lives keeps nothing more: the outer one puts
// the game back.
class PreviewLeavesNoTrace {
 public:
  PreviewLeavesNoTrace();
  ~PreviewLeavesNoTrace();
  PreviewLeavesNoTrace(const PreviewLeavesNoTrace&) = delete;
  PreviewLeavesNoTrace& operator=(const PreviewLeavesNoTrace&) = delete;

 private:
  std::unique_ptr<GameStateKeeper> kept_;
};
// How many PreviewLeavesNoTrace live now (only the outermost keeps the game).
int PreviewKeepersAlive();
// The hover readouts' preview of an attack: the expected losses of the attacker and of
// the defender at their distance (the estimate kind 11) left in the two arguments,
// under a PreviewLeavesNoTrace.
void PreviewAttack(int& attacker, int& defender);
// Called by DoAttack as each real attack begins (never for an estimate, nor for a unit
// that may not fire), before anything of it happens, with the attacker, the defender
// and the kind. Empty unless set: the whole-game tests check every attack through it.
extern std::function<void(int attacker, int defender, int kind)> AttackWatcher;
// True while a unit on the move fights what it meets on its way (an enemy's zone on the
// next hex, or an enemy aircraft it runs into): a fight no click chose, which the attack
// watch takes as such. Set for its scope by EncounterOnTheMoveScope.
extern bool EncounterOnTheMove;
struct EncounterOnTheMoveScope {
  EncounterOnTheMoveScope() : kept(EncounterOnTheMove) { EncounterOnTheMove = true; }
  ~EncounterOnTheMoveScope() { EncounterOnTheMove = kept; }
  EncounterOnTheMoveScope(const EncounterOnTheMoveScope&) = delete;
  EncounterOnTheMoveScope& operator=(const EncounterOnTheMoveScope&) = delete;
  bool kept;
};

// Critical hits of one attack: on entry a and b are the two units; on return a holds
// the critical hits scored against the unit that was in a, b those against b.
void RollRandomLosses(int& a, int& b);
// Engineer tests by the unit's engineer value (field 61): 1 yes, 0 no.
int IsEngineer(int unit);
int IsBridgingEng(int unit);
int IsCombatEng(int unit);

}  // namespace game
