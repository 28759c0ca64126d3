# The play field. What sounds many times a second is short, soft and within the D major pentatonic scale.

sound_touch() {
  ping 0 0 1175 0.34
  ping 0 -14 2349 0.16
  effect 0.25 -25 20
}

sound_merge() {
  layer 0 -3 synth 0.09 sine 440/880 gain -6 fade h 0.003 0.09 0.07
  ping 0.03 0 1760 0.4
  effect 0.32 -24 25
}

sound_MergeSE() {
  play celesta 96 "f/b/"
  thump 0 -7 500 250 0.1
  effect 0.35 -24 25
}

sound_highMergeSE() {
  play glockenspiel 90 "a/d'/f'"
  play harp 84 "[Ad]"
  effect 0.6 -22 40
}

sound_stoneGem3() {
  thump 0 -3 260 90 0.18
  hiss 0 0 700 6000 0.001 0.07
  hiss 0.035 -3 1200 5000 0.001 0.05
  hiss 0.08 -6 400 3000 0.001 0.22
  ping 0.06 -13 2960 0.3
  effect 0.4 -23 20
}

sound_ready() {
  play vibraphone 96 "[A,EA]5 [A,EB]5"
  play tremolo 70 "[A,EA]14"
  effect 1.1 -20 45
}

sound_go() {
  play glockenspiel 104 "[fad']"
  play brass 100 "[DAdf]6"
  play timpani 100 "D,"
  hiss 0 -13 4000 11000 0.005 0.9
  effect 1.2 -17 55
}

sound_deathSE() {
  thump 0 -2 420 130 0.16
  hiss 0 -7 2500 9000 0.002 0.25
  ping 0.01 -3 1480 0.5
  ping 0.05 -6 2349 0.5
  ping 0.09 -9 3520 0.5
  effect 0.65 -22 40
}

sound_diaChangeSE() {
  play celesta 92 "d/e/f/a/b/d'/e'/f'/a'4"
  play glass 90 "[dae']12"
  whoosh 0 -13 1500 7000 0.5
  effect 1.3 -20 65
}

sound_diamondSE() {
  play crystal 100 "[da]4 [fd']4 [ae']8"
  play glockenspiel 78 "d'2 a'2 f'2 b'2 a'2 d''2"
  play choir 70 "[DAe]20"
  effect 1.8 -20 70
}

sound_brokeSE() {
  thump 0 -4 300 70 0.35
  hiss 0 0 2800 12000 0.001 0.5
  ping 0 -3 2349 0.9
  ping 0.02 -5 3136 0.5
  ping 0.07 -6 3951 0.6
  ping 0.13 -8 2960 0.7
  ping 0.18 -10 4699 0.5
  ping 0.27 -12 3520 0.6
  ping 0.35 -15 5274 0.5
  ping 0.48 -18 3951 0.6
  effect 1.2 -19 55
}

sound_inTheZoneSE() {
  play harp 104 "D/E/F/A/B/d/e/f/a/b/d'/e'/"
  play choir 104 "z4 [DAdfa]22"
  play bells 96 "z6 [Dd]"
  play glockenspiel 90 "z6 [d'a']3 f'3 d''3"
  whoosh 0 -7 400 7000 0.55
  thump 0.3 -3 150 45 0.9
  effect 2.3 -16 75
}

sound_zoneEnd() {
  play celesta 92 "d'bafe3/2d3/2B2A3D4"
  play glass 80 "[DAe]12"
  whoosh 0 -9 4500 400 1
  effect 1.6 -21 65
}

sound_zoneFire_sSE() {
  play glockenspiel 84 "b/e'"
  whoosh 0 0 700 2600 0.25
  thump 0 -4 240 110 0.18
  effect 0.5 -23 35
}

sound_zoneFire_mSE() {
  play glockenspiel 92 "a/e'/a'"
  play harp 90 "[A,E]"
  whoosh 0 0 500 3400 0.45
  thump 0 -1 200 70 0.35
  effect 0.85 -20 45
}

sound_zoneFire_lSE() {
  play glockenspiel 100 "f/a/d'/f'/a'/d''"
  play brass 92 "[D,A,DF]6"
  whoosh 0 0 300 4500 0.8
  thump 0 1 170 45 0.7
  hiss 0 -3 80 1200 0.01 1.1
  effect 1.4 -17 55
}

sound_blackMode() {
  play bells 84 "B,"
  play glass 90 "[B,,F,C]16"
  thump 0 -2 160 50 0.9
  whoosh 0 -8 2400 200 0.9
  effect 1.7 -21 75
}

sound_itemSE() {
  play musicBox 108 "a2f'2d'2a'2"
  play pizzicato 80 "D2A2"
  effect 0.9 -21 45
}

sound_ItemUseSE() {
  play vibraphone 104 "[Ad]/[Be]/[df]/[ea]/[fb]/[ad']"
  whoosh 0 -6 800 6000 0.45
  thump 0 -6 300 120 0.2
  effect 1 -19 50
}

sound_shuffleSE() {
  play marimba 84 "d/A/f/B/e/a/F/d/b/e/A/f/"
  play celesta 64 "z/ b f' d' a e' b"
  whoosh 0 -4 500 1800 0.3
  whoosh 0.2 -6 1800 600 0.35
  effect 0.8 -22 30
}

sound_cdSE() {
  play marimba 110 "[Aa]"
  ping 0 -6 880 0.4
  hiss 0 -9 1500 5000 0.001 0.02
  effect 0.3 -22 15
}

sound_endSE() {
  play bells 104 "d5 A5 D8"
  play strings 76 "[A,,A,E]10 [D,A,F]14"
  play timpani 90 "A,,10 D,"
  effect 2.2 -18 65
}

sound_coinGet() {
  ping 0 -2 2960 0.14
  ping 0.035 0 3520 0.3
  effect 0.25 -30 20
}

sound_gemLevelUp() {
  play celesta 100 "dfb[ad']4"
  play harp 80 "[DA]"
  effect 0.9 -21 50
}

sound_capBreak() {
  play bells 96 "[A,A]6 d"
  play glockenspiel 90 "z6 d'e'f'a'd''"
  play horn 96 "[A,E]6 [DFA]14"
  hiss 0 0 1800 10000 0.001 0.35
  thump 0 -1 220 60 0.5
  effect 2 -17 65
}
