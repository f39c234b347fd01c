#include "Undo.h"

#include <string>
#include <vector>

#include "MapView.h"
#include "Messages.h"
#include "Platform.h"

namespace {

struct TMoveRecord {
  int unit = 0;
  THexNum from, to;
  int pointsBefore = 0;
};

std::vector<TMoveRecord> gMoves;  // this turn's moves since the last barrier, oldest first

// The Undo button is greyed when there is nothing to take back.
void ShowUndoState() { Plat().SetEnabled("BtnUndo", !gMoves.empty()); }

// Whether the unit still stands where the move left it, alone on its hex, and
// the hex it left is free: anything else means the record no longer fits.
bool StillWhereMoveLeftIt(const TMoveRecord& m) {
  if (m.unit < 1 || m.unit > MaxUnit) return false;
  const TTroop& t = Troops[m.unit];
  if (!t.Active || !t.Player || t.x != m.to.x || t.y != m.to.y) return false;
  if (UMAP[m.to.x][m.to.y] != m.unit) return false;
  const bool stayed = m.from.x == m.to.x && m.from.y == m.to.y;
  return stayed || UMAP[m.from.x][m.from.y] == 0;
}

}  // namespace

void RememberMove(int u, THexNum from, THexNum to, int pointsBefore) {
  gMoves.push_back({u, from, to, pointsBefore});
  ShowUndoState();
}

void ForgetMoves() {
  gMoves.clear();
  ShowUndoState();
}

bool CanUndo() { return !gMoves.empty(); }

int TakeBackNewestMove() {
  if (gMoves.empty()) return 0;
  const TMoveRecord m = gMoves.back();
  if (!StillWhereMoveLeftIt(m)) {
    MMES("Undo: unit " + std::to_string(m.unit) + " is no longer where its move left it");
    ForgetMoves();
    return 0;
  }
  gMoves.pop_back();
  TTroop& t = Troops[m.unit];
  UMAP[m.to.x][m.to.y] = 0;
  t.x = m.from.x;
  t.y = m.from.y;
  UMAP[m.from.x][m.from.y] = m.unit;
  t.MoveLeft = m.pointsBefore;
  RenderHex(m.to.x, m.to.y);
  RenderHex(m.from.x, m.from.y);
  ShowUndoState();
  return m.unit;
}
