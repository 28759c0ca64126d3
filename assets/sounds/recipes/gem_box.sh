# The gem box. A build-up lasts the 9 s until the card shows and hangs on A major, which the fanfare resolves.

sound_boxOpenSE() {
  play harp 84 "z3 A,DEAde"
  hiss 0 -2 1200 5000 0.001 0.04
  thump 0 -3 380 180 0.09
  thump 0.12 -1 190 80 0.3
  whoosh 0.12 -10 500 4000 0.9
  effect 1.6 -20 60
}

# A build-up follows the box's animation: knocks at 1.5, 2.7, 3.9 and 5.1 s (B minor, G, E minor, G), the lid at
# 6 s, and the gem rising until 9 s. Each grade adds to the one below it.
build_up() {
  play harp 68 "[B,,F,B,]6F,6B,6C6D6 B,,4F,4B,4D4F4B4 G,,4D,4B,4D4G4B4 E,3B,3E3G3B3e3B3G3 G,2D2G2B2d2g2 Bdgbd'g' \
    !f! [A,,E,A,]4 !mp! E2A2c2e2 Acea ceac' eac'e' Acea ceac' eac'e' Acea ceac' eac'e' ac'e'a'4"
  play strings 62 "[B,,F,D]54 [G,,B,D]24 !p! [E,B,G]24 !mp! [G,DB]18 !mf! [A,,EAc]59"
  thump 0 -9 200 90 0.3
  for knock in 1.5 2.7 3.9 5.1; do
    thump $knock -3 260 110 0.25
    hiss $knock -9 500 2600 0.001 0.06
  done
  thump 6 -1 200 60 0.6
  hiss 6 -11 2000 9000 0.004 1
  hiss 6.5 -20 4000 11000 2.4 0.25
  # The box changes colour on as many knocks as its grade, each time with a higher chime.
  local chimes=("z30 [Bf]24" "[dg]24" "[eb]24" "[gd']18")
  play celesta 100 "${chimes[*]:0:$1}"
}

shimmer() {
  play celesta 70 "z120 [ae']8 a'4e'4c'4e'4 a'2e'2c'2e'2a'2e'2c'2e'2 a'e'a'e'a'e'a'e'a'e'a'e'a'e'a'e'"
  play tremolo 62 "z78 [Be]24 [dg]18 !f! [cea]59"
}

chorus() {
  play choir 70 "z78 [EGB]24 !mf! [GBd]18 !ff! [EAce]59"
  play timpani 76 "z30 B,,24 G,,24 E,,24 G,,18 !ff! A,,24 !p! A,,4A,,4A,,4 !mp! A,,2A,,2A,,2A,,2A,,2A,,2 \
    !f! A,,2A,,2A,,2A,,2A,,2A,,2"
}

sound_Grade1() {
  build_up 1
  effect 9.4 -21 65
}

sound_Grade2() {
  build_up 2
  shimmer
  effect 9.4 -19.5 70
}

sound_Grade3() {
  build_up 3
  shimmer
  chorus
  effect 9.4 -18 75
}

sound_Grade4() {
  build_up 4
  shimmer
  chorus
  play bells 84 "z102 G18 A15 c15 e15 a15"
  play horn 88 "z102 [DB]18 !f! [EA]30 [Ac]29"
  play brass 84 "z120 [A,E]15 [A,EA]15 !f! [A,EAc]15 [EAce]14"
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
