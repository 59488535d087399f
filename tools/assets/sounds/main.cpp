// Synthesises the game's sound effects and background loops into the
// folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <string>

#include "sounds/sound_effects.h"
#include "sounds/wave_file.h"

using namespace rollwell::sound;

namespace {

// Pairs an output file name with the function that synthesises its samples.
struct Sound {
    const char* fileName;
    Samples (*make)();
};

// The entries are generated and written in this order, under these exact file names.
const Sound sounds[] = {
    {"chosen.wav", chosenChime},       {"error.wav", refusalBuzz},   {"noBet.wav", noBetTones},
    {"start.wav", startArpeggio},      {"twang.wav", twang},         {"Penalty.wav", penaltyTrombone},
    {"min.wav", softClick},            {"select.wav", chipClack},    {"roll3.wav", diceRoll},
    {"close.wav", closeThump},         {"2lineAway.wav", titleJingle}, {"background3.wav", quietBackground},
    {"backGround2.wav", loudBackground},
};

}  // namespace

int main(int argc, char* argv[]) {
    // The process exits with status 2 on a usage error.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WAVE_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    // create_directories also makes missing parents and leaves an existing folder untouched.
    std::filesystem::create_directories(folder);
    // writeWave exits the process itself if writing fails.
    for (const Sound& sound : sounds) writeWave((folder / sound.fileName).string(), sound.make(), sampleRate);
    return 0;
}
