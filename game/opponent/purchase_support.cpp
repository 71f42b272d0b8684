// The shared helpers of the computer opponent's purchases.

#include "game/opponent/purchase_support.h"

#include "game/opponent/ai_searches.h"
#include "game/opponent/purchases.h"
#include "game/world/threat_tests.h"

namespace game::purchase {

// Turns searches and a purchase that answer through reference arguments into plain functions
// returning one value. They work on copies of the hex, so the caller's coordinates stay unchanged.
int BuyAtHex(int c, int r) {
  int16_t col = Wrap16(c), row = Wrap16(r), result = 0;
  AIBuyUnitAt(col, row, result);
  return result;
}

int EnemyFireOn(int c, int r) {
  int count = 0;
  CountEnemyFireOnHex(c, r, 0, count);
  return count;
}

int FriendlyNear(int c, int r, int distance, int cls, int& last) {
  int count = 0;
  last = 0;
  CountFriendlyUnitsNear(c, r, distance, cls, count, last);
  return count;
}

int EnemyCountNear(int c, int r, int radius, int selector, int& friendly) {
  platform::basic::Array<int32_t> enemy, own;
  int col = c, row = r, enemyCount = 0, enemyStrength = 0, ownStrength = 0;
  friendly = 0;
  CountForcesNear(col, row, enemy, own, enemyCount, enemyStrength, friendly, ownStrength, radius,
                  selector);
  return enemyCount;
}

int EnemyNearDistance(int c, int r, int radius) {
  // The distance starts at -1 for nothing found, because 0 is a real answer: an enemy on the hex
  // itself.
  int x = c, y = r, dist = -1, unit = 0;
  FindEnemyNearHex(x, y, dist, radius, unit);
  return dist;
}

int NearestFeaturedTarget(int c, int r) {
  int obj = 0;
  FindNearestTargetObjective(c, r, 1, obj);
  // A row outside the table becomes 0, so callers need only test for 0.
  return obj >= 1 && obj <= ObjectiveCount ? obj : 0;
}

}  // namespace game::purchase
