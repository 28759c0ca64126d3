/*
 * Declares the scripts behind the how-to pictures; they share one signature, so that
 * `Demo::looping` can take each as a plain function pointer, and naming `Demo` in advance is
 * enough for a reference to it.
 */
#pragma once

namespace quill {
class Demo;
}

/// The scripts of the how-to's pictures.
namespace quill::demos {

void tracing(Demo& demo);
void burstOfThree(Demo& demo);
void skillOfFive(Demo& demo);
void diamondOfSeven(Demo& demo);
void zoneOfTwelve(Demo& demo);
void zoneScores(Demo& demo);
void shuffleButton(Demo& demo);
void runningClock(Demo& demo);
void diamondCircle(Demo& demo);
void diamondAndOneGem(Demo& demo);
void threeDiamonds(Demo& demo);
void mixedDiamonds(Demo& demo);
void rawStone(Demo& demo);
void usingAnItem(Demo& demo);

void savingForABox(Demo& demo);
void gemsOfTheBox(Demo& demo);
void rankingUp(Demo& demo);
void wayToCustomize(Demo& demo);
void payingForLevels(Demo& demo);
void changingTheLineUp(Demo& demo);

}  // namespace quill::demos
