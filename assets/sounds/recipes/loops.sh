# Music and ambience. A piece lasts bars * beats * 60 / tempo seconds.

sound_titleMusic() {
  score title.abc
  loop '24 * 3 * 60 / 90' -24 78
}

sound_mainBGM() {
  score play.abc
  loop '24 * 4 * 60 / 108' -25 55
}

sound_zoneBGM() {
  score zone.abc
  loop '24 * 4 * 60 / 160' -23 45
}

sound_resultMusic() {
  score result.abc
  loop '12 * 4 * 60 / 80' -26 70
}

sound_collectionMusic() {
  score collection.abc
  loop '16 * 4 * 60 / 96' -26 60
}

# cricket START DB HERTZ SECONDS CHIRPS_A_SECOND LEFT RIGHT
cricket() {
  layer "$1" "$2" synth "$4" sine "$3" synth "$4" sine amod 31 synth "$4" square amod "$5" 0 0 28 \
    gain -6 bandpass "$3" 90h bandpass "$3" 90h fade h 2 "$4" 2 remix "1v$6" "1v$7"
}

# Night: wind, crickets and a far wind chime. The wind fades in and out over the 4 s in which the loop overlaps.
sound_kankyo() {
  layer 0 0 synth 36 pinknoise pinknoise gain -9 highpass 90 lowpass 520 tremolo 0.125 45 fade q 4 36 4
  layer 0 -13 synth 36 pinknoise pinknoise gain -9 bandpass 1100 2q tremolo 0.09375 85 fade q 4 36 4
  cricket 0 -19 4400 13 1.7 0.9 0.3
  cricket 9 -23 4980 12 2.3 0.25 0.9
  cricket 19 -20 3950 16 1.3 0.6 0.8
  ping 6 -14 1480 4
  ping 6.4 -17 1976 4
  ping 7.1 -16 1175 4
  ping 22 -15 1760 4
  ping 22.6 -17 1319 4
  loop 32 -38 70
}
