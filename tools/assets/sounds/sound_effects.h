#pragma once

#include "sounds/synth.h"

namespace rollwell::sound {

// The game's numbered sound effects, each made from scratch.
Samples chosenChime();     // 1 "chosen.wav": a bet step taken
Samples refusalBuzz();     // 2 "error.wav"
Samples noBetTones();      // 3 "noBet.wav"
Samples startArpeggio();   // 4 "start.wav"
Samples twang();           // 5 "twang.wav": Roll Dice pressed mid-roll
Samples penaltyTrombone(); // 6 "Penalty.wav"
Samples softClick();       // 7 "min.wav": the ordinary button click
Samples chipClack();       // 8 "select.wav": a choice on the bet panels
Samples diceRoll();        // 9 "roll3.wav"
Samples closeThump();      // 10 "close.wav"
Samples titleJingle();     // 11 "2lineAway.wav": the opening title

// The two background loops: casino murmur, slot machines and chips.
Samples quietBackground(); // "background3.wav"
Samples loudBackground();  // "backGround2.wav"

}  // namespace rollwell::sound
