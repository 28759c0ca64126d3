# The title and the result screen.

# rumble START DB SECONDS HERTZ FLUTTER: one roll of thunder, with nothing above HERTZ.
rumble() {
  layer "$1" "$2" synth "$3" pinknoise pinknoise gain -9 lowpass "$4" lowpass "$4" tremolo "$5" 55 tremolo 1.3 35 \
    fade q 0.05 fade p 0 "$3" "$3" fade t 0 "$3" "$3"
}

sound_kaminariA_SE() {
  rumble 0 -6 0.9 1100 13
  rumble 0.15 0 3.8 300 5.3
  effect 4 -26 80
}

sound_kaminariB_SE() {
  rumble 0 -4 2 380 7
  rumble 0.9 0 3.6 220 3.7
  effect 4.6 -28 85
}

sound_kaminariC_SE() {
  rumble 0 -3 0.5 1700 19
  rumble 0.3 0 1.6 600 9
  rumble 1.2 -3 2.4 260 4.1
  effect 3.6 -25 75
}

# Coins pouring, for as long as a count-up takes.
sound_coinGetSE() {
  play glockenspiel 80 "a'f'b'd'a'e'b'f' d''a'f'b'e'a'd''b' f'a'd''e'b'a'd''"
  layer 0 -15 synth 1.2 pinknoise pinknoise gain -9 highpass 5000 tremolo 20 100 fade t 0.005 1.2 0.5
  effect 1.6 -25 30
}

sound_coinGetScreenSE() {
  play glockenspiel 92 "f'a'z e'a'z [f'd'']4"
  play harp 96 "[DA]3 [CA]3 DFAd"
  play strings 70 "z6 [DAf]12"
  effect 1.7 -19 55
}

sound_coinSE() {
  ping 0 0 2637 0.2
  ping 0.012 -4 3951 0.16
  hiss 0 -12 5000 11000 0.001 0.03
  effect 0.16 -29 10
}

sound_levelGageSE() {
  ping 0 0 1319 0.09
  effect 0.05 -32 0
}

sound_levelPlusSE() {
  layer 0 0 synth 0.12 sine 1175/1480 gain -6 fade h 0.003 0.12 0.11
  ping 0 -9 2349 0.12
  effect 0.14 -29 10
}

sound_levelUpSE() {
  play glockenspiel 92 "d2a2f2b2 [ad']8"
  play horn 92 "[DF]4 [DG]4 [FAd]12"
  play harp 88 "z8 DFAdfad'"
  effect 1.9 -17 60
}

sound_newRecord() {
  play brass 100 "[FA]3 [FA] [Ad]4 [GB]3 [GB] [ce]4 [Adf]16"
  play glockenspiel 90 "a4 d'4 b4 e'4 f'2a'2d''2a'2d''"
  play timpani 96 "D,8 G,,4 A,,4 D,"
  hiss 0.8 -14 4000 12000 0.005 1.5
  effect 2.7 -16 65
}

sound_rankUpSE() {
  play harp 96 "EGB FAc GBd"
  play strings 92 "[EB]3 [Fc]3 [Gd]3 [Aea]12"
  play glockenspiel 88 "z9 [e'a']"
  whoosh 0 -14 800 5000 0.7
  effect 1.8 -18 60
}

sound_missionClearSE() {
  play vibraphone 104 "[df]2[fa]2z [eb]2[fd']6"
  play pizzicato 96 "D,5 A,2 D"
  play glockenspiel 72 "z9 a'd''"
  effect 1.4 -19 50
}
