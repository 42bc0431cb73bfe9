; What every model shares. A note's p4 is how long the action lasts; the rest of p3 is left
; for the ringing. Levels are arbitrary here, because each take is levelled before it is mixed.

sr = 48000
ksmps = 16
nchnls = 1
0dbfs = 1

giCosine ftgen 0, 0, 65536, 11, 1

; The natural logarithm of 1000: a ring time is the time it takes to fall by 60 dB.
#define SIXTY_DB #6.9078#

; Follows a table of evenly spaced values through the action, then holds the last one.
opcode Curve, k, i
  iTable xin
  kPlace linseg 0, p(4), ftlen(iTable) - 1.000001
  xout tablei:k(kPlace, iTable)
endop

opcode Noise, a, 0
  xout random:a(-1, 1)
endop

; Drifts around 1 by up to kDepth, changing course kRate times a second.
opcode Wander, k, kk
  kDepth, kRate xin
  xout 1 + kDepth * randomi:k(-1, 1, kRate, 3)
endop

; One mode of vibration: an impulse of 1 starts a dying sine of height 1.
opcode Resonator, a, akk
  aForce, kPitch, kRing xin
  kAngle = 2 * $M_PI * kPitch / sr
  kRadius = exp(-$SIXTY_DB / (kRing * sr))
  xout biquad(aForce, sin(kAngle), 0, 0, 1, -2 * kRadius * cos(kAngle), kRadius ^ 2)
endop

; A solid thing as a bank of resonators. The table holds pitch, ring and gain for each mode.
opcode Body, a, aio
  aForce, iModes, iRow xin
  aSound = Resonator(aForce, table:i(iRow, iModes), table:i(iRow + 1, iModes))
  aSound *= table:i(iRow + 2, iModes)
  if iRow + 3 < ftlen(iModes) then
    aRest Body aForce, iModes, iRow + 3
    aSound += aRest
  endif
  xout aSound
endop
