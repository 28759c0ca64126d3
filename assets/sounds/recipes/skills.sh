# Gem skills: four blasts, and the signatures that sound on top of a burst.

# Explosion.
sound_gemSkill0SE() {
  thump 0 0 190 48 0.6
  hiss 0 0 90 1600 0.003 0.8
  hiss 0 -7 2000 8000 0.001 0.25
  ping 0.04 -13 1760 0.7
  ping 0.11 -16 2637 0.7
  effect 1 -19 45
}

# Hellfire.
sound_gemSkill1SE() {
  play brass 96 "[B,,,B,,F,]12"
  thump 0 2 150 40 0.8
  layer 0 3 synth 1.5 pinknoise pinknoise gain -12 highpass 70 lowpass 1100 tremolo 17 55 tremolo 7 30 \
    fade p 0.06 1.5 0.5 fade t 0 1.5 1.3
  layer 0.05 -9 synth 1.2 pinknoise pinknoise gain -12 highpass 2500 tremolo 23 100 tremolo 37 100 fade t 0.05 1.2 1
  whoosh 0 -2 200 1500 0.7
  effect 1.6 -17 50
}

# Angel's breath.
sound_gemSkill2SE() {
  play choir 108 "[Adfa]20"
  play harp 84 "d'/b/a/f/e/d/e/f/a/b/d'/e'/f'"
  whoosh 0 -6 3600 1200 1.2
  thump 0 -7 150 70 0.5
  effect 1.9 -17 80
}

# Ray of light.
sound_gemSkill3SE() {
  play bells 100 "[da]"
  play tremolo 104 "[dae'a']18"
  play glockenspiel 92 "d''a'f'e'd'"
  layer 0 -9 synth 0.3 sine 4699/587 sine 4720/590 gain -6 fade h 0.003 0.3 0.25
  hiss 0 -7 3500 11000 0.02 1.4
  thump 0.08 0 170 42 0.9
  effect 2 -16 70
}

sound_skillMiddle() {
  play harp 100 "[DA]2[Ae]"
  play vibraphone 84 "z2 a"
  effect 0.7 -23 45
}

sound_skillBig() {
  play timpani 108 "A,,2 D,"
  play horn 104 "[A,E]2 [DA]7"
  effect 0.9 -21 50
}

sound_skillStoneGlow() {
  play marimba 92 "B,F"
  play glass 110 "[Bfb]10"
  play celesta 76 "z3 b2 f'"
  effect 1 -23 60
}

sound_skillRainbow() {
  play celesta 96 "d/e/f/g/a/b/c'/d'"
  play harp 78 "F/G/A/B/c/d/e/f"
  effect 0.9 -22 60
}

sound_skillStone() {
  play marimba 108 "F,B,,2D,B,,"
  hiss 0 -5 200 1800 0.002 0.12
  hiss 0.15 -7 200 1400 0.002 0.25
  effect 0.65 -23 30
}

sound_skillDiamond() {
  play glockenspiel 96 "[d'a']2 f'/a'/d''"
  play crystal 80 "d'4"
  effect 0.9 -24 60
}

sound_skillSupernova() {
  play choir 100 "z3 [DAe]12"
  play bells 100 "z3 [Da]"
  whoosh 0 -3 6000 500 0.22
  thump 0.15 2 200 38 1
  hiss 0.15 -2 100 5000 0.004 1.2
  effect 1.5 -18 70
}

sound_skillTime() {
  play marimba 96 "a2e2a2"
  play bells 84 "z6 a"
  hiss 0 -9 2500 6000 0.001 0.02
  hiss 0.1 -9 1500 4000 0.001 0.02
  hiss 0.2 -9 2500 6000 0.001 0.02
  effect 1 -23 40
}
