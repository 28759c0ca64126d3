# Start-up, buttons and panels.

sound_logo() {
  play harp 84 "D,A,DEFAde"
  play celesta 104 "z8 a3 f'3 e'3 [ad']8"
  play strings 62 "z2 [D,A,FAe]28"
  hiss 0 -24 5000 12000 0.8 1.2
  effect 2.8 -18 75
}

# Under every button as the finger lands, so it has to leave room for the button's own sound.
sound_press() {
  thump 0 0 900 560 0.04
  ping 0 -12 1175 0.08
  effect 0.1 -29 5
}

sound_clickSE() {
  ping 0 0 1760 0.16
  thump 0 -5 700 420 0.06
  effect 0.16 -26 10
}

sound_buttonSE() {
  play celesta 96 "ad'"
  play marimba 70 "A"
  effect 0.45 -23 25
}

sound_tapSE() {
  play harp 96 "[da]"
  ping 0 -9 2349 0.4
  effect 0.45 -24 35
}

sound_startSE() {
  play harp 100 "D/F/A/d/f/a/"
  play glockenspiel 92 "z3 [ad']2 [d'a']4"
  play timpani 84 "D,"
  whoosh 0 -12 900 5000 0.6
  effect 1.5 -18 60
}

sound_panelOpen() {
  play harp 80 "Ade"
  whoosh 0 -8 700 2600 0.28
  effect 0.5 -26 35
}

sound_panelClose() {
  play harp 74 "eAF"
  whoosh 0 -8 2200 600 0.24
  effect 0.42 -27 30
}

sound_pageTurn() {
  hiss 0 -4 1500 7000 0.01 0.08
  whoosh 0.02 0 1400 3600 0.2
  ping 0.09 -9 1319 0.25
  effect 0.32 -28 15
}

sound_refuse() {
  play marimba 100 "[B,=C]2 [F,G,]2"
  effect 0.45 -23 10
}

sound_select() {
  play vibraphone 96 "f[ae']"
  ping 0 -12 2960 0.12
  effect 0.5 -24 30
}

sound_videoJingle() {
  play glockenspiel 84 "f4 a2 d'6 a4 b4 g2 d6 g4 f4 a4 e4 c'4 a4 b4 c'4 e'4 d'16"
  play flute 84 "f4 a2 d'6 a4 b4 g2 d6 g4 f4 a4 e4 c'4 a4 b4 c'4 e'4 d'16"
  play pizzicato 96 "D,4 [A,F]4 A,,4 [A,F]4 G,,4 [B,G]4 D,4 [B,G]4 D,4 [A,F]4 A,,4 [CE]4 E,4 [B,G]4 A,,4 [CG]4 [D,A,F]8"
  play harp 80 "z64 DFAdfad'"
  effect 5.1 -19 50
}
