#pragma once
// Transports and passengers. Under the standard rule (NavalTransport 0) a transport
// unit exists only while it carries: embarking creates it from the side's transport
// type, landing deletes it. Under the stay-on-map rule (1) transports are ordinary
// units of classes 16 and 17. A passenger is off the map (field 27 = -1) at its
// transport's hex; the transport's field 30 names it and its field 56 the transport.

namespace game {

// The boarding rule, held by every boarding below whoever asks for it, and asked by the
// commands that mark where a boarding may go:
// - the passenger is a unit in play on the map, not carried, neither a ship nor a
//   transport, and has its whole move left (not moved, no move points used): boarding
//   is its move for the turn;
// - it boards only beside itself: a new naval transport is made on its own port or on a
//   sea or port hex next to it, a new air transport on its own airfield, and a standing
//   transport is taken on its hex or next to it;
// - the transport is another unit in play, carrying nobody and unmoved, of the
//   passenger's side and of a nation allied with it (a stack stays one side's);
// - only a unit that may fly (passenger type above 1) boards an air transport, and only
//   from an airfield.
// A refused boarding changes nothing. Restoring passengers from a file is not boarding:
// RestoreAirPassenger and RestoreNavalPassenger put back what the file held.

// The passenger's part of the rule: the unit may board something this turn.
bool UnitMayBoard(int unit);
// Standard rule: a new naval transport carrying the unit may be made at (col, row).
bool NavalTransportMayBeMadeAt(int unit, int col, int row);
// Standard rule: a new air transport carrying the unit may be made at its hex.
bool AirTransportMayBeMadeFor(int unit);
// Stay-on-map rule: the unit may board the standing naval or air transport.
bool BoardingAllowed(int unit, int transport);
// A unit may board the rail transport (a class-15 unit moving by rail) standing on its
// hex or next to it: the same passenger's part, and a train of its side carrying nobody.
bool RailBoardingAllowed(int transport, int passenger);

// The unit gives up its organic transport; in supply its price and fuel are refunded.
void ClearPassengerSlots(int unit);
// The unit boards an air transport (standard: a new one at its hex; stay on map: the
// given transport). Under the standard rule a unit whose air stack would not take the
// new transport (AirLiftAdmitsUnit) stays where it is, and a person is told. True when
// the unit is aboard; a boarding the rule refuses changes nothing.
bool MountAirTransport(int unit, int transport);
// Loading: a unit its file records as carried by air boards a new air transport at its
// hex as MountAirTransport does, but without the boarding rule's tests: the file held it
// aboard. A unit already aboard a transport that names it gets no second one.
void RestoreAirPassenger(int unit);
// True when a new air transport carrying the unit may join the air stack of the unit's
// hex: every aircraft there of a nation allied with the nation to move (whose transport
// it is) and with the unit's, and room there for the unit's strength.
bool AirLiftAdmitsUnit(int unit);
// True when a new naval transport carrying the unit may join the surface stack of
// (col, row) under the standard rule: every unit there (the unit itself, which leaves
// its hex, excepted) of a nation allied with the nation to move and with the unit's,
// and room for the unit's strength.
bool NavalEmbarkAdmits(int unit, int col, int row);
// True when the transport's passenger may land in the stack of (col, row): every unit
// there of a nation allied with the passenger's, and room for its strength. Under the
// standard rule the transport leaves play as it lands its passenger, so on its own hex
// it is not counted. The terrain is the caller's to judge.
bool LandingAdmitsPassenger(int transport, int col, int row);
// Naval embarkation at (col, row) (standard: the unit boards a new transport; stay on
// map: CurUnit boards the transport given as unit). True when the passenger is aboard;
// a boarding the rule refuses changes nothing.
bool AirTransportUnit(int unit, int col, int row);
// Loading or converting a scenario: a unit its file records at sea aboard a naval
// transport boards a new one at its own sea or port hex (standard rule), without the
// points and distance tests of a boarding. True when it is aboard.
bool RestoreNavalPassenger(int unit);
// Lands the transport's passenger on (col, row).
void DisembarkPassenger(int transport, int col, int row);
// Converted older scenarios: puts every unit marked as carried back aboard.
void ReloadPassengers();
// After the naval and air rules changed: transport records and naval move rates again.
void RebuildTransportArrays();

}  // namespace game
