/*
 * Pairs each how-to page with the script that acts it out.
 */
#include "scenes/how_to/how_to_pictures.h"

#include "scenes/how_to/demo.h"
#include "scenes/how_to/demos.h"

namespace quill {

// The order is that of the pages, so a new page in the middle needs its entry in the same
// position; a surplus entry does not compile. No script runs here: `Demo::looping` keeps the
// function pointer, and the script is written when the page's `Replay` builds a take.
std::array<Template, kHowToPageCount> howToPictures() {
  return {
      Demo::looping("p000", demos::tracing),         Demo::looping("p001", demos::burstOfThree),
      Demo::looping("p002", demos::skillOfFive),     Demo::looping("p003", demos::diamondOfSeven),
      Demo::looping("p004", demos::zoneOfTwelve),    Demo::looping("p004b", demos::zoneScores),
      Demo::looping("p004c", demos::shuffleButton),  Demo::looping("p004d", demos::runningClock),
      Demo::looping("p005", demos::diamondCircle),   Demo::looping("p006", demos::diamondAndOneGem),
      Demo::looping("p007", demos::threeDiamonds),   Demo::looping("p008", demos::mixedDiamonds),
      Demo::looping("p009", demos::rawStone),        Demo::looping("p010", demos::usingAnItem),
      Demo::looping("p011", demos::savingForABox),   Demo::looping("p012", demos::gemsOfTheBox),
      Demo::looping("p013", demos::rankingUp),       Demo::looping("p014", demos::wayToCustomize),
      Demo::looping("p015", demos::payingForLevels), Demo::looping("p016", demos::changingTheLineUp),
  };
}

}  // namespace quill
