#include "app/repair_rewind.h"

#include "app/hlavni.h"
#include "world/game_roles.h"

namespace raketa {

std::shared_ptr<const TWorld> WorldBeforeCommand(const Game& g) {
  if (g.World.CablesRepaired || g.World.CurrentRoom != kCableRoom) return nullptr;
  return std::make_shared<const TWorld>(g.World);
}

void KeepIfRepaired(Game& g, std::shared_ptr<const TWorld> before) {
  if (before && g.World.CablesRepaired) g.BeforeRepair = std::move(before);
}

bool CanGoBackBeforeRepair(const Game& g) { return g.BeforeRepair && g.World.CablesRepaired; }

bool GoBackBeforeRepair(Game& g) {
  if (!CanGoBackBeforeRepair(g)) return false;
  g.World = *g.BeforeRepair;
  // The copies of the last two minutes belong to the run that was lost.
  g.Copies.Clear();
  EnterWorldAgain(g);
  return true;
}

}  // namespace raketa
