/*
 * Drives the game's input at random, one frame per call of act. A queue holds one entry per coming
 * frame, either a point to touch or nothing for a lifted finger, and act takes one off the front.
 * When the queue is empty, a new gesture is drawn by weighted chance and added to it. For a
 * stretch of frames a scripted player can take over, and the queue waits meanwhile. Press counts
 * belong to the caller and steer the choice towards buttons that were pressed less.
 */
#include "game/monkey/finger.h"

#include <algorithm>
#include <utility>

#include "platform/ads_client.h"
#include "platform/graphics/camera.h"
#include "platform/ui/touch_router.h"

namespace quill::test {
namespace {

/// Names, the first of them a rival's, and what no name should hold.
constexpr std::array kTyped = {"Ada",
                               "Bo",
                               "x",
                               " ",
                               "宝石",
                               "جوهرة",
                               "💎",
                               "<b>{0}%s",
                               "\n\t",
                               "\xff\xc3",
                               "a name that is far too long"};

// Depth first, a parent before its children. With activeOnly, an inactive object hides its whole
// subtree.
void collect(const GameObject& object, bool activeOnly, std::vector<TouchArea*>& found) {
  if (activeOnly && !object.active()) return;
  if (auto* area = object.find<TouchArea>()) found.push_back(area);
  for (const auto& child : object.children()) collect(*child, activeOnly, found);
}

// The list must not be empty, since the upper bound would then be -1. The result refers into the
// list.
template <class List>
const auto& anyOf(const List& list, Random& chance) {
  return list[chance.between(0, int(list.size()) - 1)];
}

}  // namespace

std::vector<TouchArea*> touchAreasUnder(const GameObject& object, bool activeOnly) {
  std::vector<TouchArea*> found;
  collect(object, activeOnly, found);
  return found;
}

Finger::Finger(Game& game, Random& chance, Presses& presses)
    : game_(game), chance_(chance), presses_(presses), field_(fieldOf(game)) {}

// Tests the centre of each button only, so one whose centre is covered does not count, even if an
// edge is free.
bool Finger::buttonInReach() const {
  const Scene& scene = game_.scene();
  const std::vector<TouchArea*> areas = touchAreasUnder(scene.root(), true);
  return !scene.touches().tapsBlocked() && std::any_of(areas.begin(), areas.end(), [&](TouchArea* area) {
    const auto* button = dynamic_cast<Button*>(area);
    return button != nullptr &&
           reaches(*button, scene.camera().worldToScreen(area->object().worldPosition()));
  });
}

void Finger::act() {
  Input& input = game_.engine().input();
  if (player_) {
    // The count drops before the test, so 60 frames give the player at most 59 turns.
    if (--framesToPlay_ > 0 && field_.running() && !field_.endFlag) return player_->act();
    player_.reset();
    // The player may have left the finger pressed, and down_ knows nothing of its presses.
    input.release();
  }
  if (gesture_.empty()) plan();

  const std::optional<Vec2> point = gesture_.front();
  gesture_.pop_front();
  const bool wasDown = std::exchange(down_, point.has_value());
  if (down_) {
    wasDown ? input.move(*point) : input.press(*point);
  } else if (wasDown) {
    input.release();
  }
}

// The closing rest adds at least one empty entry, even when the chosen branch added none. So act
// finds something to take, and every gesture ends with the finger lifted.
void Finger::plan() {
  if (game_.engine().platform().ads.playback().showing() && chance_.between(0, 1) == 0) {
    rest(chance_.between(200, 400));
  } else if (field_.running() && !field_.endFlag && chance_.between(0, 3) > 0) {
    planOnField();
  } else if (game_.device().keyboardShown && chance_.between(0, 2) == 0) {
    type();
  } else {
    planAnywhere();
  }
  // Half of all gestures follow the one before at once.
  rest(chance_.between(0, 1) == 0 ? 1 : chance_.between(2, 24));
}

void Finger::planOnField() {
  if (field_.gems().empty()) return;
  const Vec2 gem = game_.scene().camera().worldToScreen(anyOf(field_.gems(), chance_)->object().position);
  const int whim = chance_.between(0, 9);
  if (whim < 2) {
    // The player starts with the next call of act. What is left of the closing rest is played
    // after it stops.
    player_.emplace(game_);
    framesToPlay_ = chance_.between(60, 400);
  } else if (whim < 7) {
    drag(gem, chance_.between(10, 200), 30);
  } else {
    tap(gem);
  }
}

void Finger::planAnywhere() {
  const int whim = chance_.between(0, 99);
  if (whim < 55) {
    tapButton();
  } else if (whim < 75) {
    tap(pointOnAnyArea());
  } else if (whim < 83) {
    tap(anyPoint());
  } else if (whim < 92) {
    drag(pointOnAnyArea(), chance_.between(2, 40), 40);
  } else if (whim < 96) {
    // The screen may change under a finger that stays down.
    drag(pointOnAnyArea(), chance_.between(20, 90), 0);
  } else if (whim < 98) {
    game_.engine().input().wheel(chance_.within(-5, 5));
  } else if (whim < 99) {
    type();
  } else {
    rest(chance_.between(60, 400));
  }
}

// Ranks each button by a random number between 0 and its presses plus one, then taps the first
// that can be reached. A button never pressed draws from 0 to 1, one pressed nine times from 0 to
// 10, so the latter seldom comes first but still can.
void Finger::tapButton() {
  struct Candidate {
    float rank;
    Button* button;
    std::string path;
  };
  std::vector<Candidate> candidates;
  for (TouchArea* area : touchAreasUnder(game_.scene().root(), true)) {
    auto* button = dynamic_cast<Button*>(area);
    if (button == nullptr) continue;
    std::string path = button->object().path();
    // Braced initialisers run from left to right, so the path is looked up before it is moved
    // away.
    candidates.push_back({chance_.within(0, float(presses_[path] + 1)), button, std::move(path)});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });

  for (const Candidate& candidate : candidates) {
    const Vec2 point = pointOn(*candidate.button);
    if (!reaches(*candidate.button, point)) continue;
    // A tap made while taps are blocked is still sent but not counted. Repeats below are not
    // counted either.
    if (!game_.scene().touches().tapsBlocked()) ++presses_[candidate.path];
    tap(point);
    while (chance_.between(0, 3) == 0) {
      // Without a lifted frame between them, two taps would merge into one long press.
      rest(chance_.between(1, 6));
      tap(point);
    }
    return;
  }
}

void Finger::type() {
  using Kind = KeyEvent::Kind;
  Input& input = game_.engine().input();
  if (chance_.between(0, 3) == 0) {
    // A fresh start, or the name would hardly ever be short enough.
    input.key({Kind::kText, ""});
    for (int i = 0; i < 100; ++i) input.key({Kind::kBackspace});
    return input.key({Kind::kText, chance_.between(0, 1) == 0 ? kTyped.front() : anyOf(kTyped, chance_)});
  }
  const Kind kind = anyOf(
      std::array{Kind::kText, Kind::kText, Kind::kComposition, Kind::kBackspace, Kind::kEnter}, chance_);
  const int times = kind == Kind::kBackspace ? chance_.between(1, 20) : 1;
  for (int i = 0; i < times; ++i) input.key({kind, anyOf(kTyped, chance_)});
}

void Finger::tap(Vec2 point) { gesture_.emplace_back(point); }

// One point per frame, each up to a stride from the last on both axes. A stride of 0 holds the
// finger still.
void Finger::drag(Vec2 from, int frames, float stride) {
  for (Vec2 at = from; frames > 0; --frames) {
    gesture_.emplace_back(at);
    at += Vec2{chance_.within(-stride, stride), chance_.within(-stride, stride)};
  }
}

// The entries that resize adds are empty optionals, which mean a lifted finger.
void Finger::rest(int frames) { gesture_.resize(gesture_.size() + frames); }

// A button under another touch area fails, because areaAt then returns that other one.
bool Finger::reaches(const Button& button, Vec2 point) const {
  const Rect screen{{0, 0}, game_.scene().camera().screenSize()};
  return button.interactable && screen.contains(point) && game_.scene().touches().areaAt(point) == &button;
}

Vec2 Finger::anyPoint() {
  // Goes a tenth past each edge: on a width of 1000, from -100 to 1100.
  return game_.scene().camera().screenSize() * Vec2{chance_.within(-0.1f, 1.1f), chance_.within(-0.1f, 1.1f)};
}

Vec2 Finger::pointOn(const TouchArea& area) {
  // Stays within the middle four fifths of the area: for a width of 100, from -40 to 40 around the
  // object's origin.
  const Vec2 local = area.size * Vec2{chance_.within(-0.4f, 0.4f), chance_.within(-0.4f, 0.4f)};
  return game_.scene().camera().worldToScreen(area.object().worldMatrix() * glm::vec4(local, 0, 1));
}

// Also on one that is covered, or still on its way in.
Vec2 Finger::pointOnAnyArea() {
  const std::vector<TouchArea*> areas = touchAreasUnder(game_.scene().root(), true);
  return areas.empty() ? anyPoint() : pointOn(*anyOf(areas, chance_));
}

}  // namespace quill::test
