#pragma once
// Unit cycling: Next and Previous walk the units of the acting nation that can still
// act under the unit filter (StrategicDisplay), and the nation list chooses the
// acting nation.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// Nation numbers of the entries of the main window's nation list, from 1.
extern platform::basic::Array<int16_t> ListNation;

// Filter values of StrategicDisplay that Next and Previous apply.
constexpr int kFilterDefault = 0;
constexpr int kFilterCoreUnits = 100;
constexpr int kFilterClassFirst = 300;  // 300 + class
constexpr int kFilterClassLast = 399;
constexpr int kFilterAirUnits = 400;
constexpr int kFilterNavalUnits = 401;
constexpr int kFilterGroundUnits = 402;
constexpr int kFilterNotMoved = 500;
constexpr int kFilterMoved = 501;
constexpr int kFilterNotFired = 502;
constexpr int kFilterFired = 503;
constexpr int kFilterOutOfSupply = 504;
constexpr int kFilterAttacking = 505;
constexpr int kFilterDefending = 506;
constexpr int kFilterUnderStrength = 507;
constexpr int kFilterDamaged = 508;
constexpr int kFilterDivision = 600;
constexpr int kFilterAllUnits = 700;

}  // namespace game
