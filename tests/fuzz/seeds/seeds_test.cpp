/*
 * Runs each fuzz target on its own seeds, whole, halved and damaged; a test passes when no reader
 * crashes or throws.
 */
#include "tests/fuzz/fuzz_targets.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using FuzzSeeds = HeadlessTest;

TEST_F(FuzzSeeds, EveryReaderSurvivesItsInputWholeCutShortAndDamaged) {
    UseBuiltGame();
    for (const FuzzTarget& target : FuzzTargets()) {
        SCOPED_TRACE(target.name);
        for (Bytes seed : target.seeds()) {
            target.run(seed);
            target.run(ByteSpan(seed).first(seed.size() / 2));
            // Flips bits in every 97th byte, starting with the first.
            for (std::size_t at = 0; at < seed.size(); at += 97) seed[at] ^= 0xA5;
            target.run(seed);
        }
    }
}

}  // namespace
}  // namespace tessaral
