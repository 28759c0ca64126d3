/*
 * Switches the field into zone mode and back, and keeps the run's time. startFever turns small
 * gems into zone gems, shows the gauge and swaps particles and music; end undoes this once
 * feverCalc has counted feeverTimer past zoneTime. The field's feeverFlag says that a zone is due,
 * the visible gauge that it has started, and resume acts when the first holds without the second.
 */
#include "play/field/zone.h"

#include "messages/bg_ctrl_recieve_message.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {
namespace {

constexpr float kDefaultZoneTime = 12;

/// A chain this long is worth finishing. It keeps its zone gems past the end, unless it has merged already.
bool outlastsZone(const Chain& chain) { return chain.count() >= 2; }
bool keepsZoneGems(const Chain& chain) { return outlastsZone(chain) && !chain.finished(); }

}  // namespace

void Zone::reset() {
  field_.feeverFlag = false;
  feeverTimer = 0;
  zoneTime = kDefaultZoneTime;
  showParticles(false);
  setup_.gauge.setShown(false);
}

void Zone::startFever() {
  // feeverFlag stays set on this way out, which is what lets resume start the zone later.
  if (field_.endFlag) return;
  field_.chain1.InitCalc();
  field_.chain2.InitCalc();
  for (const Handle<tumType>& gem : field_.gems()) {
    if (gem->onField()) gem->changeFeverStartCalc();
  }

  setup_.gauge.setShown(true);
  field_.spawn(setup_.returnParticle);
  send(setup_.bgCtrl, &bgCtrlRecieveMessage::zoneStartCalc);
  showParticles(true);
  field_.redrawClock();
  field_.animateScreen("zoneStart");
  setup_.mainBGM->pause();
  setup_.zoneBGM->play();
  field_.mission.count(MissionEvent::kZoneStarted);
}

void Zone::resume() {
  if (field_.feeverFlag && !started()) startFever();
}

void Zone::feverCalc() {
  if (!field_.feeverFlag || field_.mergeLock() || field_.endFlag) return;
  feeverTimer += kFrameTime;
  setup_.gauge.draw(feeverTimer, zoneTime);
  // A merge in either chain holds the zone open past its time, so the end comes on the first
  // counted frame without one.
  if (feeverTimer > zoneTime && !field_.chain1.mergeComboFlag && !field_.chain2.mergeComboFlag) end();
}

void Zone::end() {
  // One answer serves both chains: if either goes on, the lit gems of both are spared below.
  const bool chainGoesOn = keepsZoneGems(field_.chain1) || keepsZoneGems(field_.chain2);
  for (const Handle<tumType>& gem : field_.gems()) {
    if (gem->onField() && !(gem->flashingFlag && chainGoesOn)) gem->clearGems();
  }
  if (!outlastsZone(field_.chain1)) field_.chain1.InitCalc();
  if (!outlastsZone(field_.chain2)) field_.chain2.InitCalc();

  send(setup_.bgCtrl, &bgCtrlRecieveMessage::zoneEndCalc);
  showParticles(false);
  field_.spawn(setup_.returnParticle);
  setup_.mainBGM->play();
  setup_.zoneBGM->stop();
  setup_.gauge.setShown(false);
  feeverTimer = 0;
  field_.feeverFlag = false;
}

void Zone::showParticles(bool ofZone) const {
  (ofZone ? setup_.normalP : setup_.zoneP)->stop();
  (ofZone ? setup_.zoneP : setup_.normalP)->play();
}

}  // namespace quill
