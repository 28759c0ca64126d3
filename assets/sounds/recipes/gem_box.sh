# The gem box. A build-up lasts the 9 s until the card shows and hangs on A major, which the fanfare resolves.

sound_boxOpenSE() {
  play harp 84 "z3 A,DEAde"
  hiss 0 -2 1200 5000 0.001 0.04
  thump 0 -3 380 180 0.09
  thump 0.12 -1 190 80 0.3
  whoosh 0.12 -10 500 4000 0.9
  effect 1.6 -20 60
}

# Every build-up has the one before it inside. Four chords of 2.2 s each: B minor, G, E minor, A.
rising_harp() {
  play harp 66 "B,,6F,6B,6C6D5F5B5F5 G,,4D,4G,4B,4D4G4B4d4B4G4D4 \
    !mp! E,3B,3E3G3B3e3B3G3 E2G2B2e2g2e2B2G2B2e2 !mf! A,2E2A2c2 EAce Acea ceac' eac'e' Acea ceac' eac'e' ac'e'a' a'4"
  play strings 60 "[B,,F,D]44 [G,,B,D]44 !mp! [E,B,G]44 !mf! [A,,EAc]44"
  hiss 6 -17 3000 11000 2.8 0.3
}

calling_celesta() {
  play celesta 78 "z22 f11 b11 d'22 b11 d'11 e'22 g'11 e'11 !f! a'4e'4c'4e'4 a'2e'2c'2e'2a'2e'2c'2e'2 a'e'a'e'a'e'a'e'"
  play tremolo 62 "z88 [Be]44 !f! [cea]44"
}

swelling_choir() {
  play choir 70 "z44 [DGB]44 !mf! [EGB]44 !f! [EAce]44"
  play timpani 70 "B,,44 G,,44 E,,22 E,,22 !mp! A,,4A,,4A,,4A,,4 !mf! A,,2A,,2A,,2A,,2A,,2A,,2 !f! A,,2A,,2A,,2A,,2A,,2A,,2A,,2"
}

sound_Grade1() {
  rising_harp
  effect 9.4 -21 65
}

sound_Grade2() {
  rising_harp
  calling_celesta
  effect 9.4 -19.5 70
}

sound_Grade3() {
  rising_harp
  calling_celesta
  swelling_choir
  effect 9.4 -18 75
}

sound_Grade4() {
  rising_harp
  calling_celesta
  swelling_choir
  play bells 80 "B,44 D44 E22 G22 A11 c11 e11 a11"
  play horn 84 "z44 [G,D]33 [B,G]11 [B,E]22 [EB]22 !f! [EA]22 [Ac]22"
  play brass 80 "z132 [A,E]11 [A,EA]11 !ff! [A,EAc]11 [EAce]11"
  whoosh 7 -11 400 7000 2.2
  effect 9.4 -16 80
}

sound_starSE() {
  play glockenspiel 100 "[e'b']"
  thump 0 -7 500 200 0.1
  hiss 0 -14 5000 12000 0.002 0.3
  effect 0.7 -23 50
}

sound_getGemASE() {
  play celesta 100 "f2e2[fad']8"
  play harp 90 "[D,A,]4 DFAd"
  effect 1.6 -20 55
}

sound_getGemBSE() {
  play glockenspiel 88 "f3a3e'3[ad']8"
  play harp 92 "[D,A,]6 [G,D]3 DFAdfa"
  play strings 84 "[DFA]6 [DGB]3 [DFAd]16"
  effect 2.2 -18.5 60
}

sound_getGemCSE() {
  play horn 104 "[DF]4 [FA]2 [GB]6 [Ac]4 [FAd]20"
  play glockenspiel 88 "f4 a2 b6 c'4 d'2f'2a'2d''2"
  play strings 88 "[D,A,d]6 [G,Dg]6 [A,Ea]4 [D,DAfa]22"
  play timpani 92 "D,12 A,,4 D,"
  effect 3 -17 70
}

sound_getGemDSE() {
  play brass 104 "[DFA]4 [FAd]2 [FAf]6 [=F_Bd]4 [_Bd=f]4 [G=ce]4 [=ceg]4 [Adfa]28"
  play choir 96 "[DAd]12 [D=F_B]8 [EG=c]8 [DFAdf]32"
  play timpani 104 "D,12 _B,,8 =C,4 =C,2=C,2 D,"
  play bells 92 "D28 d6 A6 d"
  play glockenspiel 88 "z28 d'e'f'a'b'd''2 a'2f'2a'2d''"
  play harp 90 "z28 D,A,DFAdfad'"
  hiss 0.6 -13 4000 12000 0.8 2
  effect 4.2 -15.5 78
}
