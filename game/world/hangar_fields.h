#pragma once
// Fields of a hangar slot (HangarTable, indexed (field, slot), slots 1 to n): three
// signed 16-bit fields, 0 to 2. Slot 0 holds only the slot count n, in field 0.

#include "game/world/record_fields.h"

namespace game {

enum class HangarField : int {
  SlotCount = 0,      // slot 0 only: the number of slots n
  Carrier = 0,        // the carrier's unit number, 0 a free slot
  FirstAircraft = 1,  // head of the chain of aircraft aboard (unit field NextInHangar)
  Capacity = 2,       // the carrier's capacity in strength points
  Last = 2,
};

}  // namespace game
