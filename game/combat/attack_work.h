#pragma once
// The working values of one call of DoAttack, shared by its steps: the fire exchange
// and the application of a real attack's results.

#include <cstdint>

namespace game::combat {

struct AttackWork {
  int attacker = 0;
  int defender = 0;
  // Strengths during the attack, and the hits and suppressions scored on each side.
  float attStrength = 0, defStrength = 0;
  float attHits = 0, attSupp = 0, defHits = 0, defSupp = 0;
  int distance = 0;
  int returnRange = 0;
  int critAtt = 0, critDef = 0;
  int kamikazeAnswer = 0;
  // Fire values.
  int aa = 0, ad = 0, da = 0, dd = 0, alos = 0, dlos = 0;
  int attInit = 0, defInit = 0, attStars = 0, defStars = 0, weatherMod = 0;
  bool closeCombat = false;
  // Direction from the defender to the attacker (0 in estimates).
  int flankDirection = 0;
  // Kept at entry.
  int keptAttStrength = 0, keptDefStrength = 0, keptDefClass = 0;
  int32_t keptCaptionColour = 0;
};

// The fire exchange of an attack: fire values, fire order, shots or expected values.
// kind may change from 0 to 2 (surprise).
void FireExchange(AttackWork& w, int& kind);
// The results of a real attack after its fire (strengths, captures, retreats,
// experience, bombing, prestige), then the closing steps.
void ApplyAttackResults(AttackWork& w, int kind);
// The closing steps of every real attack (fired state, loss records, political
// status, kamikaze, AIDelay).
void CloseAttack(AttackWork& w, int kind);

}  // namespace game::combat
