#pragma once
// The sides' pools of air and naval transports under the standard transport rule, and
// the one place their counters change as a transport comes and goes: a transport made
// for a voyage is drawn from its side's pool (in use one more), one that lands goes
// back to it (in use one less), one that is lost leaves the pool (available and in use
// one less each). A transport leaves its counters once, whichever of these ends it.
//
// The pool also holds what was paid into it: the price of each transport bought into
// it, less what its transports gave back. A transport drawn from the pool holds a share
// of that (never more than a free transport of the pool was paid on average, nor more
// than the refund rule gives for it), and gives what it still holds back to the pool
// when it lands; what a transport of the pool gives back therefore never exceeds what
// was paid into the pool.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// Funds paid into each side's pool and not given back: (side 0 to SideCount, kind), the
// kind 0 for air transports and 1 for naval ones. Never negative.
extern platform::basic::Array<int32_t> TransportPoolPaid;

enum class PoolKind : int { Air = 0, Naval = 1 };

// True when TransportPoolPaid has a row for each side (0 to SideCount) and both kinds.
bool PoolPaidFitsSides();
// What the side's pool of the transport class (air or naval transport) holds paid; 0
// for a side or class the table does not hold.
int32_t PoolPaid(int side, int transportClass);
// A purchase of a transport into the side's pool paid this much into it.
void AddPaidIntoPool(int side, int transportClass, int64_t amount);
// Sizes the table for the sides and gives each side's free transports what the refund
// rule gives for a whole transport of the side's type: the pools of a scenario as it
// starts, and of a saved game that holds no paid funds for them.
void BoundPoolPaidByRefundRule();
// A nation that joins another side brings its old side's paid funds with its
// transports.
void MovePoolPaid(int fromSide, int toSide);

// The transport t (its class and strength set) was just made for a voyage from the
// pool of the side: in use one more, and t holds its share of the pool's paid funds.
void TransportDrawnFromPool(int t, int side);
// The transport t leaves play having landed its passenger, or carrying nothing: its
// side has one fewer in use, and what t still holds paid goes back to the pool.
void TransportBackToPool(int t);
// The transport t is lost (destroyed, disbanded, interned): its side has one fewer
// available, and one fewer in use when t carries a unit. Called by the elimination of a unit only, once for
// the transport while it still stands in its hex stack; the counters never fall below 0.
void TransportLeavesCounters(int t);

}  // namespace game
