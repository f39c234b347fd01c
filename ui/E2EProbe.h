// What the end-to-end runs (tests/e2e) read from the running game, on
// standard output as "ORYN_E2E ..." lines: where to click, in window pixels,
// and the turn line and End Turn's state as they change. Active only when
// ORYN_E2E_DUMP is set: "1" for the smoke run, "spell" for the spell run.
#pragma once

class TForm1;

namespace E2EProbe {

// Starts the dump the variable asks for; does nothing without it.
void Watch(TForm1& form);

}  // namespace E2EProbe
