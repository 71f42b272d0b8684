#pragma once
// Nations and sides. Nations are numbered 1 to NationCount and sides 1 to SideCount;
// index 0 of every table stands for none. The nations loader sizes the per-nation
// tables, the order-of-battle loader the per-side tables and the relation matrices.

#include <cstdint>
#include <string>

#include "game/world/transport_fields.h"
#include "platform/basic/array.h"

namespace game {

namespace basic = platform::basic;

extern uint8_t NationCount;
extern basic::Array<std::string> NationName;
extern basic::Array<int16_t> NationTileRow;    // strength-figure row, 0-based
extern basic::Array<int16_t> NationMedals;     // medal row
extern basic::Array<int16_t> NationSorted;     // k-th nation in name order (k from 1)
extern basic::Array<int16_t> ActiveNationList;  // nations in play, in name order, from 1
extern basic::Array<int16_t> NationHome;       // nation whose home objectives count as its own
extern int32_t ListBackColor;                  // &HBBGGRR
extern int32_t ListForeColor;

// Per nation, 0..NationCount.
extern basic::Array<uint8_t> NationSide;
extern basic::Array<int32_t> Prestige;          // funds (prestige or production points)
extern basic::Array<int16_t> PoliticalStatus;
extern basic::Array<int16_t> ResearchPurchases;
extern basic::Array<float> ResearchSpending;
extern basic::Array<int16_t> Reserves;
extern basic::Array<int16_t> AirBudget;
extern basic::Array<int16_t> NavalBudget;
extern basic::Array<int16_t> NationAI;
extern basic::Array<uint8_t> PoliticalAI;
extern basic::Array<uint8_t> StrategicAI;
extern basic::Array<uint8_t> TacticalAI;
extern basic::Array<uint8_t> NationAggrieved;
extern basic::Array<int32_t> NationRefund;       // (nation, 0..1)
extern basic::Array<float> ProductionRate;       // element 0: first-turn multiplier
extern basic::Array<int32_t> NationProduction;
extern basic::Array<int16_t> RailPoints;
extern basic::Array<int16_t> RailPointsUsed;
extern basic::Array<int16_t> NationSpareValues;
// (nation, class 0..ClassTableMax()): purchase-list entries per class while a list is built.
extern basic::Array<int16_t> ClassPermission;
// (nation, class 0..ClassMax, 0..30): element 0 research points bought, 1..30 levels.
extern basic::Array<int16_t> ResearchLevel;

// Nation-by-nation relations (1 true). A nation is allied with itself.
extern basic::Array<uint8_t> AtWar;
extern basic::Array<uint8_t> Allied;
extern basic::Array<int16_t> NationalMod;       // attitude of one nation to another
extern basic::Array<int16_t> TruceTurn;         // last turn of a running truce, 0 none
extern basic::Array<int16_t> ReparationsTable;  // (nation, nation, 0..1)

// Sides, 0..SideCount.
extern int16_t SideCount;
// The largest side count that the byte-sized side numbers of nations can name.
constexpr int kMaxSides = 255;
extern basic::Array<std::string> SideName;
extern basic::Array<int16_t> SideIsAI;          // >= 1 computer-controlled
extern basic::Array<uint8_t> SideDeployed;
extern basic::Array<int32_t> SidePrestige;
extern basic::Array<uint8_t> PrestigeInterval;
extern basic::Array<int16_t> PrestigePool;
extern basic::Array<int16_t> SideObjectiveCount;
extern basic::Array<uint8_t> MaxCoreUnits;
extern basic::Array<uint8_t> MaxAuxUnits;
extern basic::Array<int16_t> AirTransportAvailable;
extern basic::Array<int16_t> AirTransportInUse;
extern basic::Array<int16_t> NavalTransportAvailable;
extern basic::Array<int16_t> NavalTransportInUse;
// (side, 0..30): element 0 the transport type's equipment number, 1..30 its fields.
extern basic::Array<int16_t> SideAirTransport;
extern basic::Array<int16_t> SideNavalTransport;

// Relation tests that tolerate nation 0 and numbers outside the tables (false then).
bool IsAllied(int a, int b);
// True when units of the two nations may share a stack: the same nation, or allied.
bool NationsAllied(int a, int b);
bool IsAtWar(int a, int b);
// The side of a nation, 0 for none or a number outside the table.
int SideOfNation(int nation);
// True when the computer plays the side (SideIsAI >= 1); false for a human side and
// for a number outside the table.
bool SideIsComputer(int side);

// Sizes the per-side tables to 0..count (all 0) and sets SideCount.
void RedimSideTables(int count);
// Sizes the relation matrices to 0..NationCount square (all 0) and NationSide.
void RedimRelationTables();

}  // namespace game
