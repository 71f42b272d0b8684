#pragma once
// Every unit that leaves play passes through EliminateUnit; every exchange of fire
// ends with RecordLosses for the units that took part. The loss log of each side (the
// casualty log that the casualty viewer shows) lies in the installation folder, named
// by the side number followed by " .log": 26-byte records, no header, little-endian:
// nation (int16), the unit's 20-character name, column (int16), row (int16).

#include <cstdint>
#include <string>
#include <vector>

namespace game {

constexpr int kCasualtyRecordBytes = 26;

// Takes a destroyed unit out of play: transport counts, the loss record of a side not
// moving, strength 0, out of its stack, zones of control, a transport's passenger, core
// and auxiliary counts, a carrier's aircraft, the sinking of a ship, its hit tally.
void EliminateUnit(int unit);
// The unit that rides aboard the unit and is lost with it when it goes: the passenger
// of a ship or an air transport, the rider of a train; 0 for none.
int UnitLostAboard(int unit);
// Adds lost strength points (and a destroyed unit when its strength is below 1) to
// LossTable and DestroyedUnitsTable under the unit's nation and class, and under the
// classes of its transport or passenger.
void RecordLosses(int unit, int lost);

// The program path of a side's loss log ("\1 .log" for side 1).
std::string CasualtyLogPath(int side);
struct CasualtyRecord {
  int16_t nation = 0;
  std::string name;  // 20 characters as stored
  int16_t col = 0;
  int16_t row = 0;
};
// The records of a side's loss log, oldest first; a trailing partial record is
// ignored and a missing file has none.
std::vector<CasualtyRecord> ReadCasualtyLog(int side);
// The records held in the bytes of a loss log.
std::vector<CasualtyRecord> ParseCasualtyLog(const std::string& bytes);

}  // namespace game
