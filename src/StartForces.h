// The starting forces of a new game: garrisons, the hero, cavalry and undead.
#pragma once

// Places both sides' starting forces for a scenario and builds the buildings.
void SetUpStartTroops(int ScenarioNum);
