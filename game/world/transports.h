#pragma once
// Transports and passengers. Under the standard rule (NavalTransport 0) a transport
// unit exists only while it carries: embarking creates it from the side's transport
// type, landing deletes it. Under the stay-on-map rule (1) transports are ordinary
// units of classes 16 and 17. A passenger is off the map (field 27 = -1) at its
// transport's hex; the transport's field 30 names it and its field 56 the transport.

namespace game {

// The unit gives up its organic transport; in supply its price and fuel are refunded.
void ClearPassengerSlots(int unit);
// The unit boards an air transport (standard: a new one at its hex; stay on map: the
// given transport). Under the standard rule a unit whose air stack would not take the
// new transport (AirLiftAdmitsUnit) stays where it is, and a person is told.
void MountAirTransport(int unit, int transport);
// Loading: a unit its file records as carried by air boards a new air transport at its
// hex as MountAirTransport does, but without the stack test: the file held it aboard.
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
// map: CurUnit boards the transport given as unit).
void AirTransportUnit(int unit, int col, int row);
// Lands the transport's passenger on (col, row).
void DisembarkPassenger(int transport, int col, int row);
// Converted older scenarios: puts every unit marked as carried back aboard.
void ReloadPassengers();
// After the naval and air rules changed: transport records and naval move rates again.
void RebuildTransportArrays();

}  // namespace game
