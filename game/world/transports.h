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
// given transport).
void MountAirTransport(int unit, int transport);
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
