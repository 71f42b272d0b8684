// The designs of the equipment set "default". Plain designations of our own; the
// values keep to one scale: attack and defence 0 to 25, movement in hexes per turn,
// fuel in movement points, ammunition in shots, cost in production points.
#include <vector>

#include "sample/art/art.h"
#include "sample/art/counter_catalogue.h"
#include "sample/equipment_catalogue.h"

namespace sample {
namespace {

using namespace art;
// Short names for the scope, the last column of every row. G marks the rail, air and sea
// transports, the supply units, the factory, the bridge, bunker and mines, the blockship and the
// partisans.
constexpr DesignScope G = DesignScope::Generic;
// Marks most land and air designs, from the trucks to the heavy bomber, and the coastal fort.
// Designs flown from carriers are not among them; they take B.
constexpr DesignScope N = DesignScope::National;
// Marks the two submarines and the light capital ships: destroyer, minelayer and light cruiser.
// The sea mines share the submarine class but have scope G, so class alone does not settle the
// scope.
constexpr DesignScope V = DesignScope::Navy;
// Marks the heavy capital ships, the carriers, and the naval fighter and torpedo bomber. Those two
// aircraft are also the only rows with 1 in the cvb column, so a further carrier aircraft needs
// both entries to match them.
constexpr DesignScope B = DesignScope::BlueWater;

// Sound sets: move, ground attack, air attack and defence, naval attack and defence.
#define FOOT kSoundFootsteps, kSoundRifles, kSoundMachineGun, kSoundRifles
// Each of these macros stands for four neighbouring columns of a row, which is why they are macros
// and not constants. A set must give exactly four values in this order; one too few or too many
// would shift brg and all the columns after it. Here the wagons and the cavalry move to hooves,
// and rifles fill the three combat places, air included, where FOOT has a machine gun.
#define HORSE kSoundHorses, kSoundRifles, kSoundRifles, kSoundRifles
// For the tanks, the assault gun and the half-tracks. The tank gun answers ground and naval
// combat, the machine gun air combat. The half-tracks have 0 in all four attack columns but still
// need a full set, as the columns cannot be left out.
#define TRACK kSoundTracks, kSoundTankGun, kSoundMachineGun, kSoundTankGun
// Used by the armoured car alone. Its four sounds are the same as those of QUIET, so a change
// meant for every wheeled column has to be made in both places.
#define WHEEL kSoundWheels, kSoundMachineGun, kSoundMachineGun, kSoundMachineGun
// For the field gun and both howitzers. The movement sound belongs to the set and does not follow
// the mode column: field_gun is kTowed and sp_howitzer is kTracked, yet both get kSoundWheels.
#define GUN kSoundWheels, kSoundArtillery, kSoundMachineGun, kSoundArtillery
// For the two anti-tank guns. It differs from TRACK only in its first value, wheels in place of
// tracks; the assault gun, though also of class kAntiTank, takes TRACK.
#define ATGUN kSoundWheels, kSoundTankGun, kSoundMachineGun, kSoundTankGun
// For the rocket launcher alone. It is GUN with rockets in place of artillery in the ground and
// naval places; the launcher is of class kArtillery like the guns, so the class does not decide
// the set.
#define ROCKET kSoundWheels, kSoundRockets, kSoundMachineGun, kSoundRockets
// For the light and heavy flak, with the same sound in all three combat places. The ground place
// counts too, since both have ground attack values: the heavy one has 4 against soft and 6 against
// hard targets.
#define FLAK kSoundWheels, kSoundFlak, kSoundFlak, kSoundFlak
// For the four designs of class kFortification: pontoon bridge, bunker, land mines and coastal
// fort. All of them have movement 0, so the first place holds digging, not an engine. The flak in
// the air place suits the coastal fort, which alone of the four has an air attack, of 2.
#define DIG kSoundDigging, kSoundArtillery, kSoundFlak, kSoundArtillery
// For all four fighters, the naval one included. Air guns fill every combat place because fighters
// also carry small ground and naval values, as in fighter with 3, 1, 9 and 1 for soft, hard, air
// and naval.
#define FIGHT kSoundPropeller, kSoundAirGuns, kSoundAirGuns, kSoundAirGuns
// For the dive bomber and the fighter-bomber. Bombs sound against ground and naval targets, and
// air guns in air combat, where the fighter-bomber has an attack of 6 and the dive bomber none.
#define DIVE kSoundPropeller, kSoundBombs, kSoundAirGuns, kSoundBombs
// DIVE with a torpedo in the naval place. Only the torpedo bomber uses it, and its naval attack of
// 12 is far above its 4 and 3 against soft and hard ground targets.
#define TORP kSoundPropeller, kSoundBombs, kSoundAirGuns, kSoundTorpedo
// For the medium and heavy level bombers. Only the engine sound sets it apart from DIVE, so the
// order of the combat places must stay the same in both.
#define HEAVY kSoundHeavyEngines, kSoundBombs, kSoundAirGuns, kSoundBombs
// For both submarines and the sea mines, which are of class kSubmarine as well. The mines have
// movement 0 but keep the dive sound in the first place. The preprocessor replaces whole words
// only, so neither kSubmarine nor a key such as coastal_sub is touched by this name.
#define SUB kSoundDive, kSoundTorpedo, kSoundMachineGun, kSoundTorpedo
// For the cruisers, the battleship and both carriers. The carriers have no ground attack and a
// naval attack of only 2 and 1, but share the set with the gun ships all the same.
#define SHIP kSoundShipEngine, kSoundNavalGuns, kSoundFlak, kSoundNavalGuns
// SHIP with depth charges in the naval place, for the destroyer and the fast minelayer. Their asw
// values are 8 and 4. The set does not follow from asw alone: the light cruiser also has 4 and
// takes SHIP.
#define ESCORT kSoundShipEngine, kSoundNavalGuns, kSoundFlak, kSoundDepthCharge
// For designs that do not attack: trucks, train, supply column and factory have 0 in all four
// attack columns. The combat places are filled even so, because the third and fourth also stand
// for defence.
#define QUIET kSoundWheels, kSoundMachineGun, kSoundMachineGun, kSoundMachineGun
// The naval counterpart of QUIET, for the transport ship, landing craft, supply ship and
// blockship. None of them has an attack value, and the blockship, with movement 0, does not move
// either.
#define SEAQUIET kSoundShipEngine, kSoundMachineGun, kSoundFlak, kSoundMachineGun
// For the two transport planes, which have no attack values. The sounds equal those of FIGHT, but
// the separate name lets the fighters' set change without touching the transports. A set added to
// this list also needs its #undef below the table, as the others have, to keep such short words
// from replacing names in later code.
#define AIRQUIET kSoundPropeller, kSoundAirGuns, kSoundAirGuns, kSoundAirGuns

// clang-format off
const std::vector<Design> kDesigns = {
// key          name                 class              symbol                    sft hrd air nav gdf adf cdf tgt bmb sup ini rng spt mode         mv  fuel ammo asw cost mon year last pass sounds  brg eng min cap cvb size scope
// Ground transports: each nation has its own, drawn in its colours, since a unit shows
// its organic transport beside its own counter.
{"trucks",      "Trucks",            kGroundTransport,  kCounterTruck,             0,  0,  0,  0,  2,  2,  1,  0,  0,  0,  2,  0,  1, kWheeled,     7,  60,  0,  0,   8,  1, 1939, 1945, 0, QUIET,   0,  0,  0,  0,  0,  1, N},
{"halftracks",  "Half-tracks",       kGroundTransport,  kCounterTruck,             0,  0,  0,  0,  4,  3,  2,  1,  0,  0,  3,  0,  1, kHalfTracked, 7,  55,  0,  0,  12,  5, 1940, 1945, 0, TRACK,   0,  0,  0,  0,  0,  1, N},
{"wagons",      "Horse Wagons",      kGroundTransport,  kCounterTruck,             0,  0,  0,  0,  1,  1,  1,  0,  0,  0,  1,  0,  1, kLeg,         4,   0,  0,  0,   4,  1, 1939, 1945, 0, HORSE,   0,  0,  0,  0,  0,  1, N},
// Generic designs: trains, air and naval transports, supply, factories, engineering works.
{"train",       "Rail Transport",    kGroundTransport,  kCounterTruck,             0,  0,  0,  0,  2,  1,  1,  1,  0,  0,  1,  0,  1, kRail,       60,   0,  0,  0,  10,  1, 1939, 1945, 0, QUIET,   0,  0,  0,  0,  0,  2, G},
{"transport_air","Transport Plane",  kAirTransport,     kCounterAirTransport,      0,  0,  0,  0,  3,  3,  0,  2,  0,  0,  2,  0,  2, kAirMode,     9,  70,  0,  0,  30,  1, 1939, 1945, 0, AIRQUIET,0,  0,  0,  0,  0,  2, G},
{"transport_air2","Heavy Airlifter", kAirTransport,     kCounterAirTransport,      0,  0,  0,  0,  4,  4,  0,  2,  0,  0,  2,  0,  2, kAirMode,    11,  90,  0,  0,  38,  3, 1943, 1945, 0, AIRQUIET,0,  0,  0,  0,  0,  2, G},
{"transport_sea","Transport Ship",   kNavalTransport,   kCounterNavalTransport,    0,  0,  0,  0,  4,  2,  0,  3,  0,  0,  1,  0,  2, kNavalMode,   6, 120,  0,  0,  25,  1, 1939, 1945, 0, SEAQUIET,0,  0,  0,  0,  0,  3, G},
{"landing_craft","Landing Craft",    kNavalTransport,   kCounterNavalTransport,    0,  0,  0,  0,  3,  2,  0,  3,  0,  0,  2,  0,  1, kNavalMode,   5,  60,  0,  0,  18,  4, 1942, 1945, 0, SEAQUIET,0,  0,  0,  0,  0,  2, G},
{"supply",      "Supply Column",     kSupplyUnit,       kCounterSupply,            0,  0,  0,  0,  2,  1,  1,  0,  0,  0,  1,  0,  1, kWheeled,     5,  60,  0,  0,  20,  1, 1939, 1945, 0, QUIET,   0,  0,  0,  0,  0,  1, G},
{"supply_ship", "Supply Ship",       kSupplyUnit,       kCounterNavalTransport,    0,  0,  0,  0,  3,  2,  0,  3,  0,  0,  1,  0,  2, kNavalMode,   6, 150,  0,  0,  30,  1, 1939, 1945, 0, SEAQUIET,0,  0,  0,  0,  0,  3, G},
{"factory",     "Factory",           kFactoryUnit,      kCounterFactory,           0,  0,  0,  0,  8,  6,  4,  1,  0,  0,  1,  0,  1, kTowed,       0,   0,  0,  0, 100,  1, 1939, 1945, 0, QUIET,   0,  0,  0,  0,  0,  3, G},
{"bridge",      "Pontoon Bridge",    kFortification,    kCounterEngineers,         0,  0,  0,  0,  4,  2,  2,  1,  0,  0,  1,  0,  0, kTowed,       0,   0,  0,  0,   0,  1, 1939, 1945, 0, DIG,     0,  0,  0,  0,  0,  1, G},
{"bunker",      "Field Bunker",      kFortification,    kCounterFortification,     4,  4,  0,  0, 12,  6,  8,  1,  0,  0,  3,  1,  1, kTowed,       0,   0,  6,  0,   0,  1, 1939, 1945, 0, DIG,     0,  0,  0,  0,  0,  1, G},
{"landmines",   "Land Mines",        kFortification,    kCounterMinefield,         6,  6,  0,  0,  6,  0,  6,  1,  0,  0,  9,  0,  0, kTowed,       0,   0,  1,  0,   0,  1, 1939, 1945, 0, DIG,     0,  0,  0,  0,  0,  1, G},
{"seamines",    "Sea Mines",         kSubmarine,        kCounterMinefield,         0,  0,  0,  8,  6,  0,  0,  3,  0,  0,  9,  0,  0, kNavalMode,   0,   1,  1,  0,   0,  1, 1939, 1945, 0, SUB,     0,  0,  0,  0,  0,  1, G},
{"blockship",   "Harbour Blockship", kNavalTransport,   kCounterNavalTransport,    0,  0,  0,  0,  6,  1,  0,  3,  0,  0,  1,  0,  0, kNavalMode,   0,   1,  0,  0,   0,  1, 1939, 1945, 0, SEAQUIET,0,  0,  0,  0,  0,  3, G},
{"partisans",   "Partisans",         kInfantry,         kCounterInfantry,          5,  1,  0,  0,  5,  4,  7,  0,  0,  0,  6,  1,  2, kLeg,         3,   0,  6,  0,   0,  1, 1939, 1945, 0, FOOT,    0,  0,  0,  0,  0,  1, G},
// Infantry
{"rifles",      "Rifle Infantry",    kInfantry,         kCounterInfantry,          6,  2,  0,  0,  6,  5,  7,  0,  0,  0,  4,  1,  2, kLeg,         3,   0,  8,  0,  12,  1, 1939, 1945, 2, FOOT,    0,  0,  0,  0,  0,  1, N},
{"grenadiers",  "Grenadiers 43",     kInfantry,         kCounterMotorisedInfantry, 8,  4,  0,  0,  8,  6,  9,  0,  0,  0,  5,  1,  2, kLeg,         3,   0,  8,  0,  16,  2, 1943, 1945, 2, FOOT,    0,  0,  0,  0,  0,  1, N},
{"mountain",    "Mountain Infantry", kInfantry,         kCounterMountainInfantry,  7,  2,  0,  0,  7,  5,  8,  0,  0,  0,  5,  1,  3, kMountain,    3,   0,  8,  0,  15,  1, 1939, 1945, 2, FOOT,    0,  0,  0,  0,  0,  1, N},
{"paratroops",  "Paratroops",        kInfantry,         kCounterParatroops,        7,  3,  0,  0,  6,  5,  8,  0,  0,  0,  6,  1,  2, kLeg,         3,   0,  6,  0,  18,  5, 1940, 1945, 3, FOOT,    0,  0,  0,  0,  0,  1, N},
{"engineers",   "Assault Engineers", kInfantry,         kCounterEngineers,         7,  4,  0,  0,  6,  5,  8,  0,  0,  0,  5,  1,  2, kLeg,         3,   0,  8,  0,  16,  1, 1939, 1945, 2, FOOT,    5,  3,  0,  0,  0,  1, N},
// Tanks
{"light_tank",  "Light Tank L39",    kTank,             kCounterLightTank,         5,  4,  0,  0,  5,  5,  3,  1,  0,  0,  6,  1,  2, kTracked,     6,  50,  7,  0,  22,  1, 1939, 1941, 1, TRACK,   0,  0,  0,  0,  0,  2, N},
{"medium_tank", "Medium Tank M40",   kTank,             kCounterMediumTank,        7,  8,  0,  0,  8,  7,  4,  1,  0,  0,  7,  1,  2, kTracked,     6,  50,  7,  0,  32,  5, 1940, 1943, 1, TRACK,   0,  0,  0,  0,  0,  2, N},
{"medium_tank2","Medium Tank M42",   kTank,             kCounterMediumTank,        9, 11,  0,  0, 11,  8,  5,  1,  0,  0,  8,  1,  2, kTracked,     6,  50,  7,  0,  40,  6, 1942, 1945, 1, TRACK,   0,  0,  0,  0,  0,  2, N},
{"heavy_tank",  "Heavy Tank H43",    kTank,             kCounterHeavyTank,        10, 15,  0,  0, 15, 10,  6,  1,  0,  0,  9,  1,  2, kTracked,     4,  40,  6,  0,  55,  3, 1943, 1945, 1, TRACK,   0,  0,  0,  0,  0,  3, N},
// Reconnaissance
{"armoured_car","Armoured Car",      kRecon,            kCounterRecon,             4,  2,  0,  0,  4,  3,  2,  1,  0,  0,  8,  1,  4, kWheeled,     8,  60,  6,  0,  16,  1, 1939, 1945, 1, WHEEL,   0,  0,  0,  0,  0,  1, N},
{"cavalry",     "Cavalry",           kRecon,            kCounterCavalry,           5,  1,  0,  0,  4,  4,  4,  0,  0,  0,  7,  1,  3, kLeg,         5,   0,  6,  0,  12,  1, 1939, 1942, 2, HORSE,   0,  0,  0,  0,  0,  1, N},
// Anti-tank
{"at_gun",      "AT Gun 37",         kAntiTank,         kCounterAntiTank,          2,  7,  0,  0,  4,  4,  3,  0,  0,  0,  5,  1,  1, kTowed,       2,   0,  7,  0,  14,  1, 1939, 1941, 2, ATGUN,   0,  0,  0,  0,  0,  1, N},
{"at_gun2",     "AT Gun 75",         kAntiTank,         kCounterAntiTank,          3, 12,  0,  0,  5,  4,  3,  0,  0,  0,  6,  1,  1, kTowed,       2,   0,  7,  0,  20,  3, 1942, 1945, 2, ATGUN,   0,  0,  0,  0,  0,  1, N},
{"assault_gun", "Assault Gun",       kAntiTank,         kCounterAssaultGun,        7, 10,  0,  0,  9,  6,  4,  1,  0,  0,  6,  1,  2, kTracked,     5,  45,  7,  0,  30,  4, 1941, 1945, 1, TRACK,   0,  0,  0,  0,  0,  2, N},
// Artillery
{"field_gun",   "Field Gun 105",     kArtillery,        kCounterArtillery,         9,  4,  0,  0,  3,  3,  2,  0,  0,  1,  3,  2,  1, kTowed,       1,   0,  6,  0,  22,  1, 1939, 1945, 2, GUN,     0,  0,  0,  0,  0,  1, N},
{"howitzer",    "Heavy Howitzer",    kArtillery,        kCounterArtillery,        12,  6,  0,  0,  3,  2,  1,  0,  0,  1,  2,  3,  1, kTowed,       1,   0,  5,  0,  32,  1, 1939, 1945, 1, GUN,     0,  0,  0,  0,  0,  2, N},
{"rockets",     "Rocket Launcher",   kArtillery,        kCounterRocketArtillery,  13,  3,  0,  0,  3,  2,  1,  0,  0,  1,  3,  2,  1, kWheeled,     5,  40,  4,  0,  28,  2, 1942, 1945, 1, ROCKET,  0,  0,  0,  0,  0,  1, N},
{"sp_howitzer", "SP Howitzer",       kArtillery,        kCounterArtillery,        10,  5,  0,  0,  6,  4,  2,  1,  0,  1,  4,  2,  1, kTracked,     5,  45,  6,  0,  36,  5, 1943, 1945, 1, GUN,     0,  0,  0,  0,  0,  2, N},
// Anti-aircraft and air defence
{"light_flak",  "Light Flak 20",     kAntiAircraft,     kCounterAntiAircraft,      3,  1,  8,  0,  3,  7,  2,  0,  0,  0,  6,  1,  2, kWheeled,     4,  40,  8,  0,  14,  1, 1939, 1945, 1, FLAK,    0,  0,  0,  0,  0,  1, N},
{"heavy_flak",  "Heavy Flak 88",     kAirDefense,       kCounterAntiAircraft,      4,  6, 12,  0,  4,  9,  2,  0,  0,  0,  6,  2,  2, kTowed,       1,   0,  8,  0,  24,  1, 1939, 1945, 1, FLAK,    0,  0,  0,  0,  0,  2, N},
// Fortifications
{"coastal_fort","Coastal Fort",      kFortification,    kCounterFortification,     8,  8,  2, 10, 16, 10, 12,  1,  0,  1,  4,  2,  2, kTowed,       0,   0, 10,  0,  40,  1, 1939, 1945, 0, DIG,     0,  0,  0,  0,  0,  3, N},
// Fighters
{"fighter",     "Fighter F39",       kFighter,          kCounterFighter,           3,  1,  9,  1,  6,  7,  0,  2,  0,  0,  8,  1,  3, kAirMode,     9,  60,  6,  0,  35,  1, 1939, 1941, 0, FIGHT,   0,  0,  0,  0,  0,  1, N},
{"fighter2",    "Fighter F41",       kFighter,          kCounterFighter,           4,  2, 12,  1,  7, 10,  0,  2,  0,  0,  9,  1,  3, kAirMode,    10,  65,  6,  0,  42,  4, 1941, 1943, 0, FIGHT,   0,  0,  0,  0,  0,  1, N},
{"fighter3",    "Fighter F43",       kFighter,          kCounterFighter,           5,  2, 15,  1,  8, 12,  0,  2,  0,  0, 10,  1,  3, kAirMode,    11,  70,  6,  0,  48,  2, 1943, 1945, 0, FIGHT,   0,  0,  0,  0,  0,  1, N},
{"naval_fighter","Naval Fighter",    kFighter,          kCounterFighter,           3,  1, 10,  2,  6,  8,  0,  2,  0,  0,  8,  1,  3, kAirMode,     9,  55,  6,  0,  40,  1, 1940, 1945, 0, FIGHT,   0,  0,  0,  0,  1,  1, B},
// Tactical bombers
{"dive_bomber", "Dive Bomber",       kTacticalBomber,   kCounterTacticalBomber,   10,  7,  0,  8,  5,  5,  0,  2,  2,  0,  5,  1,  2, kAirMode,     8,  55,  5,  0,  40,  1, 1939, 1943, 0, DIVE,    0,  0,  0,  0,  0,  1, N},
{"fighter_bomber","Fighter-Bomber",  kTacticalBomber,   kCounterFighterBomber,    11,  9,  6,  7,  6,  8,  0,  2,  3,  0,  7,  1,  2, kAirMode,    10,  60,  5,  0,  50,  3, 1943, 1945, 0, DIVE,    0,  0,  0,  0,  0,  1, N},
{"torpedo_bomber","Torpedo Bomber",  kTacticalBomber,   kCounterTacticalBomber,    4,  3,  0, 12,  5,  5,  0,  2, 14,  0,  5,  1,  3, kAirMode,     8,  60,  4,  2,  42,  1, 1939, 1945, 0, TORP,    0,  0,  0,  0,  1,  1, B},
// Level bombers
{"medium_bomber","Medium Bomber",    kLevelBomber,      kCounterLevelBomber,       9,  5,  0,  6,  6,  6,  0,  2, 10,  1,  3,  1,  2, kAirMode,    10,  80,  4,  0,  55,  1, 1939, 1945, 0, HEAVY,   0,  0,  0,  0,  0,  2, N},
{"heavy_bomber","Heavy Bomber",      kLevelBomber,      kCounterLevelBomber,      12,  7,  0,  6,  7,  9,  0,  2, 16,  1,  3,  1,  2, kAirMode,    12, 110,  4,  0,  75,  6, 1942, 1945, 0, HEAVY,   0,  0,  0,  0,  0,  3, N},
// Submarines
{"coastal_sub", "Coastal Submarine", kSubmarine,        kCounterSubmarine,         0,  0,  0, 10,  6,  0,  0,  3,  0,  0,  6,  1,  2, kNavalMode,   5,  80,  6,  0,  38,  1, 1939, 1945, 0, SUB,     0,  0,  0,  0,  0,  2, V},
{"ocean_sub",   "Ocean Submarine",   kSubmarine,        kCounterSubmarine,         0,  0,  0, 13,  7,  0,  0,  3,  0,  0,  7,  1,  2, kNavalMode,   6, 130,  6,  0,  48,  6, 1940, 1945, 0, SUB,     0,  0,  0,  0,  0,  2, V},
// Light capital ships
{"destroyer",   "Destroyer",         kLightCapitalShip, kCounterDestroyer,         3,  2,  4,  8,  8,  6,  0,  3,  0,  0,  7,  1,  3, kNavalMode,   9, 120,  8,  8,  45,  1, 1939, 1945, 0, ESCORT,  0,  0,  0,  0,  0,  2, V},
{"minelayer",   "Fast Minelayer",    kLightCapitalShip, kCounterDestroyer,         1,  1,  3,  4,  6,  5,  0,  3,  0,  0,  5,  1,  2, kNavalMode,   7, 100,  8,  4,  30,  1, 1939, 1945, 0, ESCORT,  0,  0,  1,  0,  0,  2, V},
{"light_cruiser","Light Cruiser",    kLightCapitalShip, kCounterCruiser,           6,  4,  5, 11, 11,  8,  0,  3,  0,  0,  7,  2,  3, kNavalMode,   8, 150,  8,  4,  70,  1, 1939, 1945, 0, SHIP,    0,  0,  0,  0,  0,  3, V},
// Heavy capital ships
{"heavy_cruiser","Heavy Cruiser",    kHeavyCapitalShip, kCounterCruiser,           9,  7,  5, 15, 16,  9,  0,  3,  0,  1,  7,  2,  3, kNavalMode,   7, 160,  8,  0,  95,  1, 1939, 1945, 0, SHIP,    0,  0,  0,  0,  0,  3, B},
{"battleship",  "Battleship",        kHeavyCapitalShip, kCounterBattleship,       14, 12,  6, 22, 24, 11,  0,  3,  0,  1,  6,  3,  3, kNavalMode,   6, 200,  8,  0, 150,  1, 1939, 1945, 0, SHIP,    0,  0,  0,  0,  0,  4, B},
// Aircraft carriers
{"carrier",     "Fleet Carrier",     kAircraftCarrier,  kCounterCarrier,           0,  0,  5,  2, 12,  9,  0,  3,  0,  0,  5,  1,  5, kNavalMode,   7, 180,  6,  0, 160,  1, 1939, 1945, 0, SHIP,    0,  0,  0, 20,  0,  4, B},
{"light_carrier","Light Carrier",    kAircraftCarrier,  kCounterCarrier,           0,  0,  4,  1,  8,  7,  0,  3,  0,  0,  5,  1,  4, kNavalMode,   7, 150,  6,  0, 110,  3, 1942, 1945, 0, SHIP,    0,  0,  0, 10,  0,  3, B},
};
// clang-format on

#undef FOOT
#undef HORSE
#undef TRACK
#undef WHEEL
#undef GUN
#undef ATGUN
#undef ROCKET
#undef FLAK
#undef DIG
#undef FIGHT
#undef DIVE
#undef TORP
#undef HEAVY
#undef SUB
#undef SHIP
#undef ESCORT
#undef QUIET
#undef SEAQUIET
#undef AIRQUIET

}  // namespace

// Hands out the table itself, not a copy, in the order of the rows above. It is const and lives
// until the program ends, so callers may keep references to its rows. The vector is filled while
// the program starts up, and C++ does not fix that order between source files; code that runs from
// another file's static initialiser must therefore not rely on finding the rows there yet.
const std::vector<Design>& Designs() {
  return kDesigns;
}

}  // namespace sample
