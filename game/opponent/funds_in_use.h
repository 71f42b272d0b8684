#pragma once
// The computer's purchases that spend something else than a nation's funds (its naval
// or air budget, its reserves, a subsidy, a price probe) put that amount in the funds'
// place while they run, since every purchase spends the funds. These holders set the
// funds back when their scope ends, however it ends, an error included: no budget is
// left standing in the funds' place, and no funds are left in a budget's.

#include <algorithm>
#include <cstdint>

#include "game/world/nation_state.h"
#include "platform/basic/array.h"

namespace game {

// While it lives the nation's funds hold the given amount; at its end they are what
// they were before.
class FundsSetAside {
 public:
  FundsSetAside(int nation, int32_t amount) : nation_(nation) {
    if (!Prestige.InBounds(nation_)) return;
    kept_ = Prestige(nation_);
    held_ = true;
    Prestige(nation_) = amount;
  }
  ~FundsSetAside() {
    if (held_ && Prestige.InBounds(nation_)) Prestige(nation_) = kept_;
  }
  FundsSetAside(const FundsSetAside&) = delete;
  FundsSetAside& operator=(const FundsSetAside&) = delete;

  // The funds the nation had before.
  int32_t Kept() const { return kept_; }

 protected:
  int nation_;
  int32_t kept_ = 0;
  bool held_ = false;
};

// While it lives the nation's funds hold its budget (one of the per-nation 16-bit
// budgets); at its end the budget keeps what is left of it and the funds come back.
class BudgetAsFunds : public FundsSetAside {
 public:
  BudgetAsFunds(platform::basic::Array<int16_t>& budget, int nation)
      : FundsSetAside(nation, budget.InBounds(nation) ? budget(nation) : 0), budget_(budget) {}
  ~BudgetAsFunds() {
    if (held_ && Prestige.InBounds(nation_) && budget_.InBounds(nation_))
      budget_(nation_) = static_cast<int16_t>(std::clamp<int32_t>(Prestige(nation_), -32768, 32767));
  }

 private:
  platform::basic::Array<int16_t>& budget_;
};

// While it lives the nation's reserves are added to its funds; at its end what was not
// spent of them goes back into the reserves.
class ReservesAddedToFunds {
 public:
  explicit ReservesAddedToFunds(int nation) : nation_(nation) {
    if (!Prestige.InBounds(nation_) || !Reserves.InBounds(nation_)) return;
    added_ = Reserves(nation_);
    before_ = Prestige(nation_);
    held_ = true;
    Prestige(nation_) += added_;
    Reserves(nation_) = 0;
  }
  ~ReservesAddedToFunds() {
    if (!held_ || !Prestige.InBounds(nation_) || !Reserves.InBounds(nation_)) return;
    const int32_t unspent = std::clamp<int32_t>(Prestige(nation_) - before_, 0, std::max<int32_t>(added_, 0));
    Prestige(nation_) -= unspent;
    Reserves(nation_) = static_cast<int16_t>(std::clamp<int32_t>(Reserves(nation_) + unspent, -32768, 32767));
  }
  ReservesAddedToFunds(const ReservesAddedToFunds&) = delete;
  ReservesAddedToFunds& operator=(const ReservesAddedToFunds&) = delete;

 private:
  int nation_;
  int32_t added_ = 0;
  int32_t before_ = 0;
  bool held_ = false;
};

// A subsidy added to the nation's funds for one purchase. It pays only the part of the
// price that the nation's own funds (when not in debt) could not: at its end the funds
// are what they were less what they could pay of the price, so that no part of the
// subsidy stays with the nation, whether the purchase was made or not (an error may
// come after the charge).
class FundsSubsidy {
 public:
  FundsSubsidy(int nation, int32_t amount) : nation_(nation), amount_(amount) {
    if (!Prestige.InBounds(nation_)) {
      amount_ = 0;
      return;
    }
    before_ = Prestige(nation_);
    Prestige(nation_) += amount_;
  }
  ~FundsSubsidy() {
    if (!Prestige.InBounds(nation_)) return;
    const int64_t ownPart = std::max<int64_t>(static_cast<int64_t>(Prestige(nation_)) - amount_, 0);
    Prestige(nation_) = static_cast<int32_t>(std::min<int64_t>(before_, ownPart));
  }
  FundsSubsidy(const FundsSubsidy&) = delete;
  FundsSubsidy& operator=(const FundsSubsidy&) = delete;

 private:
  int nation_;
  int32_t amount_;
  int32_t before_ = 0;
};

}  // namespace game
