// Movement: what entering a hex costs, the reachable hexes of the selected unit,
// path finding and the two walkers that carry units along PATH.
#include "Movement.h"

#include <cmath>
#include <string>
#include <utility>

#include "HexMap.h"
#include "MapView.h"
#include "Messages.h"
#include "Pictures.h"
#include "Platform.h"
#include "UTroops.h"

namespace {

// Points to enter a terrain, by terrain code (rows) and unit type (columns,
// utPikemen..utWorkers after the unused utNone); 0 = may not enter.
constexpr int kMoveCost[tcTower + 1][utLast + 1] = {
    // -  Pk Sw Sk Zo Cv He Ar De Wo
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0 unknown
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 1 Clear
    {0, 2, 2, 1, 1, 0, 2, 2, 2, 2},  // 2 Woods
    {0, 2, 2, 1, 1, 0, 2, 2, 2, 2},  // 3 Hills
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 4 Mountains
    {0, 0, 0, 1, 1, 0, 0, 0, 0, 0},  // 5 Swamp
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 6 Shrine
    {0, 1, 1, 1, 1, 1, 1, 1, 0, 1},  // 7 City
    {0, 1, 1, 1, 1, 1, 1, 1, 0, 1},  // 8 Village
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 9 Fields
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 10 Tower
};

}  // namespace

int TerrainMoveCost(int code, int UType) {
  if (code < 0 || code > tcTower || UType < utFirst || UType > utLast) return 0;
  return kMoveCost[code][UType];
}

int MPCost(int UType, int x, int y) {
  if (!ValidHex(x, y)) return 0;
  return TerrainMoveCost(TERR(MAP[x][y]), UType);
}

int MoveCost(int Unum, int x, int y) {
  if (!ValidHex(x, y)) return 0;
  const int ufound = UnumInHex(x, y);
  if (ufound > 0 && Troops[ufound].Player != Troops[Unum].Player) return 0;
  return MPCost(Troops[Unum].UnitType, x, y);
}

namespace {

constexpr TColor clCostBack = 0x147814;  // RGB(20, 120, 20)
constexpr TColor clCostText = 0xFFFFFF;

void ShowCost(int x, int y, int cost) {
  ShowTextInHex(x, y, 25, 12, 12, std::to_string(cost), clCostBack, clCostText);
}

// The highest-numbered entry among 1..count whose hex is (x, y), or 0.
int FindNode(int count, int x, int y) {
  for (int i = count; i >= 1; --i)
    if (HexNodes[i].HexNum.x == x && HexNodes[i].HexNum.y == y) return i;
  return 0;
}

}  // namespace

// Floods outward in passes; entries added in a pass are first expanded in the
// next one, and the passes stop when one adds nothing. A hex in an enemy zone
// costs all remaining points, so nothing continues from it.
bool CalcMovesForUnit(int Unum, bool Show) {
  HexNodes = {};
  const TTroop& unit = Troops[Unum];
  if (!unit.Active) return false;
  const int mp = unit.MoveLeft;
  HexNodes[1].HexNum = UnitsHex(Unum);
  HexNodes[1].Open = true;
  int NodeMax = 1;

  for (bool added = true; added;) {
    added = false;
    const int n = NodeMax;
    for (int t = 1; t <= n; ++t) {
      const TMHEX m = GetMHEX(HexNodes[t].HexNum);
      for (int i = 1; i <= 6; ++i) {
        if (m[i].x == 0) continue;
        const int nx = m[i].x, ny = m[i].y;
        const int mc = MoveCost(Unum, nx, ny);
        if (mc <= 0) continue;
        const int NodePnt = FindNode(NodeMax, nx, ny);
        const int ZOC = IsHexInZOC(nx, ny, unit.Player);
        const int cost = HexNodes[t].H + mc;
        if (NodePnt > 0) {
          if (cost < HexNodes[NodePnt].H && ZOC == 0) {
            HexNodes[NodePnt].H = cost;
            HexNodes[NodePnt].ParNode = t;
            if (Show && UMAP[nx][ny] == 0) ShowCost(nx, ny, cost);
          }
          continue;
        }
        // A unit that could reach more than the table holds keeps the first 400.
        if (cost > mp || NodeMax >= MAXPATHS) continue;
        ++NodeMax;
        TPathNode& node = HexNodes[NodeMax];
        node.HexNum = m[i];
        node.ParNode = t;
        node.H = ZOC > 0 ? mp : cost;
        node.G = 0;
        node.Open = true;
        if (UMAP[nx][ny] == 0 && Show) {
          HighlightHex(nx, ny, HexPic::ReachMarker);
          ShowCost(nx, ny, node.H);
        }
        added = true;
      }
    }
  }
  return true;
}

void ClearShownMoves() {
  if (!ShowingMoves) return;
  for (const TPathNode& node : HexNodes)
    if (node.Open) RenderHex(node.HexNum.x, node.HexNum.y);
}

// ---- Path finding ----------------------------------------------------------

int PathIterLimit = DefaultPathIterLimit;

namespace {

void ClearPath() {
  for (THexNum& h : PATH) h.x = 0;
}

using TNodes = FixedArray<TPathNode, MAXPATHS + 1>;

// Whether a hex already has a closed node among 1..NodeMax.
bool IsClosed(const TNodes& NODES, int NodeMax, const THexNum& h) {
  for (int n = 1; n <= NodeMax; ++n)
    if (!NODES[n].Open && COMPHNUM(NODES[n].HexNum, h)) return true;
  return false;
}

// The highest-numbered open node of a hex among 1..NodeMax, or 0.
int OpenNodeOf(const TNodes& NODES, int NodeMax, const THexNum& h) {
  for (int n = NodeMax; n >= 1; --n)
    if (NODES[n].Open && COMPHNUM(NODES[n].HexNum, h)) return n;
  return 0;
}

// The open node with the smallest G + H; the lowest-numbered wins a tie.
int BestOpenNode(const TNodes& NODES, int NodeMax) {
  int best = 0, bestF = 9999;
  for (int n = 1; n <= NodeMax; ++n)
    if (NODES[n].Open && NODES[n].G + NODES[n].H < bestF) {
      bestF = NODES[n].G + NODES[n].H;
      best = n;
    }
  return best;
}

}  // namespace

namespace {

// What entering a hex costs the searching unit of type utype, 0 when it may
// not: terrain alone, except that in the second pass undead block each other.
int SearchStepCost(int utype, const THexNum& nb) {
  const int mc = MPCost(utype, nb.x, nb.y);
  if (NO_MOVE_THROUGH_UNITS) {
    const int u = UMAP[nb.x][nb.y];
    if (u > 0 && !Troops[u].Player) return 0;
  }
  return mc;
}

// Opens the neighbours of node c that have no node yet and gives an open one
// a cheaper parent. False when the table is full (reported).
bool ExpandNode(TNodes& NODES, int& NodeMax, int c, const THexNum& h1, const THexNum& h2, int Unum,
                int utype) {
  const int cg = NODES[c].G;
  const TMHEX m = GetMHEX(NODES[c].HexNum);
  for (int i = 1; i <= 6; ++i) {
    const THexNum nb = m[i];
    if (nb.x == 0 || IsClosed(NODES, NodeMax, nb)) continue;
    const int mc = SearchStepCost(utype, nb);
    if (mc <= 0) continue;
    if (const int o = OpenNodeOf(NODES, NodeMax, nb); o > 0) {
      if (cg + mc < NODES[o].G) {
        NODES[o].ParNode = c;
        NODES[o].G = cg + mc;
      }
      continue;
    }
    if (NodeMax >= MAXPATHS) {
      MMES("ERROR! MaxNodes Exceeded pathing between " + HexNumToString(h1) + " and " +
           HexNumToString(h2) + " by Unit:" + std::to_string(Unum));
      return false;
    }
    TPathNode& node = NODES[++NodeMax];
    node.HexNum = nb;
    node.ParNode = c;
    node.H = Range(nb, h2);
    node.G = cg + mc;
    node.Open = true;
  }
  return true;
}

// The search: closes the best open node until it is h2's. Returns that node,
// or 0 when h2 cannot be reached, the table is full or the search runs past
// PathIterLimit expansions. Lets window events run once per pass; the unit's
// type is read once, before any of them.
int SearchPath(TNodes& NODES, const THexNum& h1, const THexNum& h2, int Unum) {
  const int utype = Troops[Unum].UnitType;
  NODES[1].HexNum = h1;
  NODES[1].H = Range(h1, h2);
  NODES[1].Open = true;
  int NodeMax = 1;
  for (int Iters = 1;; ++Iters) {
    Plat().ProcessEvents();
    const int c = BestOpenNode(NODES, NodeMax);
    if (c == 0) return 0;
    NODES[c].Open = false;
    if (COMPHNUM(NODES[c].HexNum, h2)) return c;
    if (!ExpandNode(NODES, NodeMax, c, h1, h2, Unum, utype)) return 0;
    if (Iters > PathIterLimit) {
      MMES("ERROR! Exiting Pathfinder because Iters>" + std::to_string(PathIterLimit));
      return 0;
    }
  }
}

// The path reconstruction: follows the parents from the goal node back to h1
// and writes the route into PATH[1..], h1 first.
void TracePath(const TNodes& NODES, int goal, const THexNum& h1, const THexNum& h2) {
  int k = 1;
  PATH[1] = h2;
  for (int n = NODES[goal].ParNode; !COMPHNUM(NODES[n].HexNum, h1); n = NODES[n].ParNode)
    PATH[++k] = NODES[n].HexNum;
  PATH[++k] = h1;
  ReversePath();
}

}  // namespace

// A* over a fixed table of 400 nodes for an undead unit, on terrain costs
// alone; player's units and (in the first pass) other undead do not block.
// Called by the undead turn, with PATH left for AIMoveUnit. Returns the
// path's cost, or -1 with PATH empty.
int FindPath(const THexNum& h1, const THexNum& h2, int Unum) {
  if (!ValidHex(h1) || !ValidHex(h2)) {
    MMES("ERROR! FindPath function got passed invalid Hex =" + HexNumToString(h1) + " and " +
         HexNumToString(h2));
    return -1;
  }
  ClearPath();
  if (COMPHNUM(h1, h2)) {
    PATH[0] = h1;
    MMES("ERROR! FindPath function got passed an the same hex h1 and h2 =" + HexNumToString(h1) +
         " and " + HexNumToString(h2));
    return 0;
  }
  TNodes NODES;
  const int goal = SearchPath(NODES, h1, h2, Unum);
  if (goal == 0) return -1;
  TracePath(NODES, goal, h1, h2);
  return NODES[goal].G;
}

// Reverses entries 1..c of PATH, c being the length before the first empty
// entry. A path that fills all 400 entries is reversed whole.
void ReversePath() {
  int c = MAXPATHS;
  for (int i = 1; i <= MAXPATHS; ++i)
    if (PATH[i].x == 0) {
      c = i - 1;
      break;
    }
  for (int a = 1, b = c; a < b; ++a, --b) std::swap(PATH[a], PATH[b]);
}

// The player's move: reads the route to H2 back out of the reachable-hex
// table of the selected unit (H1 its hex) and returns what it costs, 0 when
// H2 is not reachable. Called by the left press on a marked hex.
int ReachCost(int x, int y) {
  const int n = FindNode(MAXPATHS, x, y);
  return n == 0 ? 0 : static_cast<int>(HexNodes[n].H.Value());
}

int BuildPath(const THexNum& H1, const THexNum& H2) {
  if (!ValidHex(H1) || !ValidHex(H2)) return 0;
  ClearPath();
  int n = FindNode(MAXPATHS, H2.x, H2.y);
  if (n == 0) return 0;
  const int cost = HexNodes[n].H;
  for (int k = 1;; ++k, n = HexNodes[n].ParNode) {
    PATH[k] = HexNodes[n].HexNum;
    if (COMPHNUM(PATH[k], H1)) break;
  }
  ReversePath();
  return cost;
}

// Lets the undead turn skip a target that the second pass cannot reach
// because another undead holds it.
bool AITarHexFullandNoMoveThrough(const THexNum& TargetHex) {
  if (!ValidHex(TargetHex)) return false;
  const int u = UMAP[TargetHex.x][TargetHex.y];
  return u > 0 && Troops[u].Active && !Troops[u].Player && NO_MOVE_THROUGH_UNITS;
}

// ---- Moving units ----------------------------------------------------------

namespace {

constexpr int kStepPause = 200;  // ms a player's unit takes per hex
constexpr int kBlinks = 7;       // times the marker blinks between an undead's two hexes
constexpr int kBlinkPause = 30;  // ms each half of a blink, at the middle display speed

bool PathEnds(int t) { return t > MAXPATHS || PATH[t].x == 0; }

void PlaceUnit(int u, const THexNum& h) {
  Troops[u].x = h.x;
  Troops[u].y = h.y;
}

}  // namespace

// Walks the player's unit on PATH[1] along the whole path, kStepPause a hex;
// the hex left gets back the friendly unit it held before. Movement points are
// the caller's business (the left press).
void MoveUnit() {
  if (PATH[1].x == 0) return;
  int x = PATH[1].x, y = PATH[1].y;
  const int u = UMAP[x][y];
  if (u == 0) return;
  int OU = 0;
  ClearShownMoves();
  for (int t = 1; !PathEnds(t); ++t) {
    const int nx = PATH[t].x, ny = PATH[t].y;
    PlaceUnit(u, PATH[t]);
    UMAP[x][y] = OU;
    RenderHex(x, y);
    UpdateDisplay();
    OU = UMAP[nx][ny];
    UMAP[nx][ny] = u;
    RenderHex(nx, ny);
    UpdateDisplay();
    x = nx;
    y = ny;
    Pause(kStepPause);
  }
}

namespace {

// Whether a player's unit stands on the hex; an undead never walks into one.
bool HoldsPlayersUnit(int x, int y) {
  const int p = UMAP[x][y];
  return p > 0 && Troops[p].Active && Troops[p].Player;
}

// The blinking: the selection marker jumps between the hex left and the hex
// entered, at the display speed of the track bar.
void BlinkStep(int x, int y, int nx, int ny) {
  for (int blink = 0; blink < kBlinks; ++blink) {
    HighlightHex(x, y, HexPic::SelectMarker);
    RenderHex(nx, ny);
    UpdateDisplay();
    Pause(DisPC(kBlinkPause));
    HighlightHex(nx, ny, HexPic::SelectMarker);
    RenderHex(x, y);
    UpdateDisplay();
    Pause(DisPC(kBlinkPause));
  }
}

// Shows undead u's step from (x, y) to (nx, ny): the hex left redrawn, the
// view brought to it, the blinking, then the unit drawn on the hex entered
// (UMAP still has it on its start hex, so it is drawn by hand).
void ShowAIStep(int u, int x, int y, int nx, int ny) {
  RenderHex(x, y);
  UpdateDisplay();
  ScrollTo(x, y);
  BlinkStep(x, y, nx, ny);
  RenderUnits = false;
  RenderHex(nx, ny);
  UpdateDisplay();
  RenderUnit(nx, ny, Troops[u].Image);
  RenderUnits = true;
}

// A march is shown step by step only to a player who watches every step and
// has not skipped the rest of the turn; unseen, it is drawn where it ends.
bool MarchShown() { return WatchUndead == Watch::EveryStep && !SkipPauses; }

// The walk's rules: undead u enters PATH[2], PATH[3], ... paying as it goes,
// and stops when the points run out, before a player's unit, on entering a
// zone of control (which takes all its points) or at the path's end. Returns
// the step counter: the hex not entered, or the one stood on at the end.
int WalkAIPath(int u) {
  int x = PATH[1].x, y = PATH[1].y;
  int t = 2;
  while (!PathEnds(t)) {
    const int nx = PATH[t].x, ny = PATH[t].y;
    const int mc = MoveCost(u, nx, ny);
    if (Troops[u].MoveLeft < mc) break;
    if (HoldsPlayersUnit(nx, ny)) break;
    PlaceUnit(u, PATH[t]);
    if (MarchShown()) ShowAIStep(u, x, y, nx, ny);
    if (IsHexInZOC(nx, ny, false) > 0) {
      Troops[u].MoveLeft = 0;
      break;
    }
    Troops[u].MoveLeft -= mc;
    if (PathEnds(t + 1)) break;
    x = nx;
    y = ny;
    ++t;
  }
  return t;
}

// The step-back refund: while another undead holds the hex undead u stands on,
// it steps back along PATH and gets back what the step cost; back on its start
// hex (ox, oy) it has all its points omp again. The step counter t still names
// the hex not entered (or the one stood on), so the first step back may leave
// the unit where it is; that is the game's refund rule.
void StepBackOffOccupiedHex(int u, int t, int ox, int oy, int omp) {
  while (UMAP[Troops[u].x][Troops[u].y] != 0) {
    --t;
    PlaceUnit(u, PATH[t]);
    if (PATH[t].x == ox && PATH[t].y == oy) {
      Troops[u].MoveLeft = omp;
      break;
    }
    Troops[u].MoveLeft += MoveCost(u, PATH[t - 1].x, PATH[t - 1].y);
  }
}

}  // namespace

// Walks the undead unit on PATH[1] towards its target, then steps it back off
// any hex another undead holds. UMAP keeps the mover on its start hex until the
// end. Called by the undead turn.
void AIMoveUnit() {
  if (PATH[1].x == 0) return;
  const int ox = PATH[1].x, oy = PATH[1].y;
  const int u = UMAP[ox][oy];
  if (u == 0) return;
  const int omp = Troops[u].MoveLeft;
  const int t = WalkAIPath(u);
  StepBackOffOccupiedHex(u, t, ox, oy, omp);
  UMAP[ox][oy] = 0;
  RenderHex(ox, oy);
  UMAP[Troops[u].x][Troops[u].y] = u;
  RenderHex(Troops[u].x, Troops[u].y);
  UpdateDisplay();
}

// (p + 1) / 100 x InputDelay for track-bar position p, through a 32-bit float
// and rounded half to even: 30 gives 0, 30 and 60 ms at positions 0, 100, 200.
int DisPC(int InputDelay) {
  const int p = Plat().TrackBarPosition("TBDisplaySpeed");
  const float f = static_cast<float>((p + 1) / 100.0L * InputDelay);
  return static_cast<int>(std::nearbyint(f));
}
