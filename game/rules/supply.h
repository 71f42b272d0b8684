#pragma once
// The supply rules: the flood that fills SupplyMap, the advanced rule's primary sources
// and supply chain, the supply-unit rule, supply in world-of-sectors scenarios and the
// supply map dump. SupplyPhase, CheckUnitSupply, FindSupplySource and
// NearestSupplyHexDistance are declared with the other turn rules in strategic_rules.h.

#include <cstdint>
#include <string_view>

namespace game {

// Range of primary sources and supply units under the advanced rule (24 each phase).
extern int16_t SupplyRange;

// The program path of the supply map dump.
inline constexpr std::string_view kSupplyMapFile = "\\ai\\supply.map";

// A supply unit: class 18, or whose organic transport (UnitTransport element 1) has
// class 18.
bool IsSupplyUnit(int unit);

// True when the generic supply unit (GenericEqp1) may stand on the hex by its move
// table, so that a new supply column is never made on the sea; without a table for its
// move mode only the sea is refused.
bool GenericSupplyMayStand(int col, int row);

// Floods SupplyMap outward from (col, row) up to ring range + 1: each hex reached keeps
// its smallest supply distance (1 the source, +1 per hex entered, +5 into unowned rough
// terrain). Hexes valued 65534 (and 32768..65534) block, 0 neither takes nor passes a
// value; column 0 and row 0 take nothing. LastAnswer := 1 when the flood first reached
// an own primary objective or oil hex of CurSide, or a hex holding a supply unit.
void SpreadSupply(int16_t& col, int16_t& row, int16_t range);

// The advanced rule: finds the primary sources once per game (ObjectiveSupplyFlag), and
// traces the supply of CurSide from them and along the supply chain.
void InitSupplySources();
void SupplyPhaseSources();

// World-of-sectors scenarios: traces CurSide's supply window by window, and the floods
// from the nearest suitable own objectives of CurUnit's window until it is reached.
void SetUnitSupply();
void ExtendSupplySecondary();

// The supply-unit rule: the rule step for CurSide; the zone sweep, collection and
// supply of units of the supply unit CurUnit (CurUnit := 0 when it is emptied and
// removed); and the pooling of other supply units' stocks into a computer-run one.
void SupplyUnitsRule();
void SupplyFromUnit();
void SupplyFromSupplyUnits();

// Writes SupplyMap whole to the dump file (16-bit little-endian, row by row, the
// column fastest). The "ai" folder is made when it is missing; a dump that cannot be
// written is reported once per game.
void WriteSupplyMapDump();

}  // namespace game
