#pragma once
// FIELD: names of the unit-record fields that combat reads and writes, until the
// shared field-name headers of the world model replace them.

namespace game::ufield {

constexpr int Next = 0;
constexpr int Col = 1;
constexpr int Row = 2;
constexpr int Strength = 3;
constexpr int Side = 4;
constexpr int Moved = 5;
constexpr int Fired = 6;
constexpr int Nation = 7;
constexpr int Spotted = 8;
constexpr int Equipment = 9;
constexpr int Experience = 10;
constexpr int Entrench = 12;
constexpr int MovesUsed = 14;
constexpr int MaxStrength = 15;
// Attacks received from directions 1 to 6: AttackedFrom + direction.
constexpr int AttackedFrom = 15;
constexpr int AttackedFromFirst = 16;
constexpr int AttackedFromLast = 21;
constexpr int LtSuppressed = 22;
constexpr int Fuel = 24;
constexpr int Ammo = 25;
constexpr int Core = 26;
constexpr int MapState = 27;
constexpr int Facing = 28;
constexpr int Orders = 29;
constexpr int TransType = 30;
constexpr int Class = 31;
constexpr int SoftAttack = 32;  // 32 to 35: soft, hard, air, naval attack by target type
constexpr int AirAttack = 34;
constexpr int NavalAttack = 35;
constexpr int GroundDefence = 36;
constexpr int AirDefence = 37;
constexpr int CloseDefence = 38;
constexpr int TargetType = 39;
constexpr int BombValue = 40;
constexpr int LtsEnable = 41;
constexpr int Initiative = 42;
constexpr int WeaponRange = 43;
constexpr int Layer = 45;
constexpr int MoveMode = 46;
constexpr int MoveRate = 47;
constexpr int MaxFuel = 48;
constexpr int MaxAmmo = 49;
constexpr int AiUse = 51;
constexpr int Cost = 52;
constexpr int Mission = 54;
constexpr int PassengerType = 60;
constexpr int EngineerValue = 61;

}  // namespace game::ufield

namespace game {

// Target types (unit field 39) and layers (field 45).
constexpr int kTargetSoft = 0;
constexpr int kTargetHard = 1;
constexpr int kTargetAir = 2;
constexpr int kTargetNaval = 3;
constexpr int kLayerSurface = 0;
constexpr int kLayerAir = 1;
// Move modes (field 46) that combat tests besides the naval one.
constexpr int kMoveModeTracked = 4;
constexpr int kMoveModeAir = 5;
constexpr int kMoveModeRail = 9;
// The class of units that never fight (they only become marked as fired).
constexpr int kClassNonCombat = 20;
// Terrain codes of combat: inland water, and the terrains of close combat.
inline bool IsWaterTerrain(int t) { return t == 2 || t == 11 || t == 12; }
inline bool IsCloseCombatTerrain(int t) { return t == 3 || t == 5 || t == 8 || t == 14; }
// Weather sky codes (CurWeather mod 8): 2-3 poor, 4-7 bad.
inline bool SkyPoor(int weather) { return weather % 8 == 2 || weather % 8 == 3; }
inline bool SkyBad(int weather) { return weather % 8 >= 4; }

}  // namespace game
