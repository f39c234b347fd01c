// The shared game state: every record, grid, roster, table, constant and
// global of the game, in one place. Every module reads and writes these
// directly; the comment on each says what it holds and who writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Checked.h"
#include "HexGeometry.h"

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using TColor = std::uint32_t;  // 24-bit colour written $BBGGRR

// ---- Named constants -------------------------------------------------------
constexpr int MAXPATHS = 400;        // highest index of PATH and HexNodes
constexpr int MAXTARGETS = 100;      // highest index of Targets
constexpr int MOVE = 1;              // Phase: select, move, attack
constexpr int CAST = 2;              // Phase: a spell waits for its target hex
constexpr int PROD = 3;              // Phase: bought units are being placed
constexpr int MaxBuilding = 50;      // building slots 1..50
constexpr int MaxSummonedUnits = 5;  // most demons the player may control
constexpr int MAXSPRITES = 20;       // highest index of Sprites
constexpr int crMyCursor = 5;        // number of the custom map cursor
constexpr int DEBUG = 1;
constexpr bool Skip_AI_TURN = false;

// ---- Records ---------------------------------------------------------------
struct THexNum {
  Byte x;  // column, 0 = no hex
  Byte y;  // row
};

using TMHEX = FixedArray<THexNum, 7>;  // a hex and its six neighbours, clockwise from the top

struct TPathNode {
  THexNum HexNum;       // the hex of the node
  Integer ParNode = 0;  // node this hex was reached from, 0 for none
  Word H;               // cost value of the search
  Word G;               // cost value of the search
  bool Open = false;    // node state flag of the search
};

struct TTroop {
  Integer ID = 0;       // own slot number in Troops
  bool Active = false;  // true while the unit exists
  bool Player = false;  // the player's side (false: undead)
  Byte x, y;            // the hex it stands on
  Byte MoveRate;        // movement points per turn
  Byte MoveLeft;        // movement points left this turn
  Byte MaxHp;           // hit points when undamaged
  Byte Hp;              // current hit points
  Byte Att;             // attack strength
  Byte Range;           // attack range in hexes
  Byte Level;           // experience level, 1 at creation
  Byte Exp;             // experience points
  Byte UnitType;        // utPikemen..utWorkers (UnitTypes.h)
  Byte Image;           // index into UnitImages
  std::string Name;     // given at creation
};

struct TBuilding {
  Integer ID = 0;       // own slot number in Buildings
  bool Active = false;  // true while the building stands
  Byte x, y;            // its hex
  Byte BuildingType;    // btVillage, btCity or btShrine (UnitTypes.h)
  Byte MaxHp, Hp;
  Byte Att, Level, Exp;
  Byte Image;      // index into HexImages; the ruin once destroyed
  Byte DeadImage;  // index of the ruin picture
  std::string Name;
};

// TTarget.TarType: what the undead march on.
enum TargetKind : int {
  tkUnit = 1,
  tkBuilding = 2,
};

struct TTarget {
  bool Active = false;  // entry in use
  Byte TarType;         // tkUnit or tkBuilding
  Integer TarId = 0;    // unit or building slot
  THexNum Location;     // where the target stands
  Integer Score = 0;    // its attraction
};

struct TScenario {
  std::string Name;
  Integer TurnLength = 0;  // carried through save and load, read by no rule
  Byte SkelsPTurn;         // skeletons arriving per turn
  Byte ZombsPTurn;         // zombies arriving per turn
  Integer StartGold = 0;
  Byte StartVillages;
  Byte StartShrines;
  Byte NumWorkers;  // workers still to hand out; counted down by the set-up
  Byte StartCav;
  Byte StartSkel;
  Byte StartZomb;
};

struct TSprite {
  bool Active = false;
  Integer ImgFirst = 0, ImgLast = 0;  // frame range in AniFlames
  Integer ImgCount = 0;               // frame shown next
  Word TickSpeed;                     // steps on ticks that are a multiple of it
  Integer tx = 0, ty = 0;             // pixel position of the frames
  Integer x = 0, y = 0;               // hex redrawn when the animation ends
  Integer Loops = 0;                  // remaining runs of the frames
};

struct TGameStats {
  bool GameOver = false;
  Integer NumPlayUnits = 0;
  Integer NumAIUnits = 0;
  Integer NumPlayUnitsKilled = 0;
  Integer NumAIUnitsKilled = 0;
  std::string GameOverReason;
  Integer VP = 0;  // victory points
  // The lost game has been entered in the hall of fame: it is entered once.
  bool InHallOfFame = false;
};

// How the game stood at the start of one of the player's turns, after the
// turn's income; the last turn of a lost game as it stood when lost.
struct TStoryTurn {
  Integer Turn = 0;
  Integer VP = 0;
  Integer Gold = 0;
  Integer PlayerUnits = 0;  // the player's units on the map, the hero among them
  Integer Undead = 0;
  bool operator==(const TStoryTurn&) const = default;
};

// THero.HeroType of the one hero there is, Oryn; 0 before the hero exists.
constexpr int htOryn = 1;

struct THero {
  Integer HeroType = 0;  // htOryn once the hero exists
  Integer Mana = 0;
  Integer MaxMana = 0;
  Integer UN = 0;              // the hero's slot in Troops
  Integer SpellBeingCast = 0;  // 1..4 in the CAST phase
  THexNum SpellTarget;
};

// Grids are indexed [x][y], XMAX+1 columns of YMAX+1 entries.
using TGrid = Array<Array<Integer>>;

// ---- Globals ---------------------------------------------------------------
extern THexNum HexCurs;     // hex under the last hit test, (0,0) off the map (MouseHex)
extern Integer XMAX, YMAX;  // map size in hexes (new game, load)
extern TGrid MAP;           // terrain code in the low four bits (map generation, load)
extern TGrid UMAP;          // slot of the unit on each hex, 0 for none (roster, moves)
extern Integer Phase;       // MOVE, CAST or PROD
extern Integer Uselected;   // slot of the selected unit, 0 for none
extern Integer UT_Placed;   // unit kind chosen in the production panel, 0 for none
extern Integer GOLD;        // the player's gold
extern FixedArray<THexNum, MAXPATHS + 1> PATH;        // last path built for a move
extern FixedArray<TPathNode, MAXPATHS + 1> HexNodes;  // reachable-hex table of the selection
extern FixedArray<TSprite, MAXSPRITES + 1> Sprites;   // running animations
extern Cardinal GblTick;                              // animation tick counter (Timer1)
extern Array<TTroop> Troops;                          // unit roster, slots 1..MaxUnit
extern Array<TBuilding> Buildings;                    // building roster, slots 1..50
extern Array<TTarget> Targets;  // the undead's target list, slots 1..MAXTARGETS
extern Integer MaxUnit;         // highest usable slot of Troops
extern bool ShowingMoves;       // the selection's reachable hexes are drawn
extern std::string RootDir;     // holds the Data folder of saved games
extern Integer TurnNumber;      // current turn, 1 in a new game
// The seed the game on screen was started from, when that seed replays it:
// every new game from the start or the dialogs has one, a loaded one none.
extern std::optional<std::uint32_t> GameSeed;
extern bool RenderUnits;            // false while an undead move is animated
extern TScenario MyScenario;        // parameters of the current game
extern TGameStats MyGameStats;      // outcome and statistics
extern THero MyHero;                // the hero's state
extern Integer CntSumUnits;         // the player's summoned demons
extern bool NO_MOVE_THROUGH_UNITS;  // undead second movement pass: undead hexes block
extern bool AI_TURN_IN_PROGRESS;    // the undead act; map orders are ignored
extern bool NEW_TURN_IN_PROGRESS;   // End Turn's cycle runs; orders and restarts wait
extern bool CAST_IN_PROGRESS;       // CastSpell runs; presses on the map and buttons are ignored
extern bool SHOW_HEX_NUMS;          // draw each hex's coordinates
extern bool SHOW_HEX_LINES;         // draw hex outlines
// While set, every pause of the game (Pause, MapView.h) returns at once: the
// player chose to skip the rest of the undead's turn, or watches none of it.
// Only pauses change; what the core does, and in which order, stays the same.
// The turn cycle sets it at its start and clears it at its end.
extern bool SkipPauses;
// The game's story, turn by turn, the turns rising (Story.h).
extern std::vector<TStoryTurn> GameStory;
// The turn summary last added to the message pane, taken out again when a
// new or a loaded game starts (ForgetTurnSummary).
extern std::string ShownTurnSummary;

// How much of the undead's turn the player watches (an option): every step,
// their attacks alone (marches run unseen, without pauses), or nothing, as if
// Skip were pressed at its start. Only what is shown and the pauses differ:
// the game after the turn is the same.
enum class Watch { EveryStep, AttacksOnly, Nothing };
extern Watch WatchUndead;
// The difficulty the next new game is set up for (an option); a game in
// progress, new or loaded, keeps the numbers of its scenario.
enum class Difficulty { Easy, Normal, Hard };
extern Difficulty NewGameDifficulty;

// Allocates a grid of XMAX+1 by YMAX+1 zeroed entries.
void AllocGrid(TGrid& g, int xmax, int ymax);

// Puts every global back to its start-up value (zero, false, empty); tests
// call it between cases.
void ResetGameState();

// Cross-checks the redundant parts of the state (units on their hexes, slot
// numbers, buildings on their terrain, the one hero). Returns the empty text
// when all hold, else a description of the first broken invariant.
std::string CheckInvariants();

// ---- Handlers the windows forward to (input routing and start-up) -----------
enum class MouseButton;
// Start-up of the main window: the folder that keeps the Data folder (the
// working folder unless the window layer chose one), seeding (from the clock
// unless a seed is given), first game.
void FormCreate(std::optional<std::uint32_t> Seed = std::nullopt);
void MapImageMouseDown(MouseButton Button, int X, int Y);
void MapImageDblClick();
void BtnEndTurnClick();
// The production panel's buttons: Pro1..Pro5 and End Production Phase (Button1).
void Pro1Click();
void Pro2Click();
void Pro3Click();
void Pro4Click();
void Pro5Click();
void Button1Click();
void BtnNextUnitClick();
void BtnPrevUnitClick();
// Ctrl+Z and the Undo button: take back the newest move of this turn.
void BtnUndoClick();
// The Escape key of the main window: drops an armed spell, else the selection.
void KeyEscape();
// The spell buttons of slot N (1..4); the window's BtnSpell1Click..BtnSpell4Click
// and their MouseEnter and MouseLeave handlers forward here with their slot.
void BtnSpellClick(int N);
void BtnSpellMouseEnter(int N);
void BtnSpellMouseLeave(int N);
void Timer1Timer();
void Timer2Timer();
