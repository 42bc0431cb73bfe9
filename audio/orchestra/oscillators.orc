; Things that keep themselves vibrating: throats, lips, buzzers and engines.

; Vocal folds behind four formants. The mouth runs from 0 ("oo") to 1 ("ah"), and rasp adds
; breath and the half-pitch growl of folds that are driven too hard.
instr Voice
  iPitch, iForce, iMouth, iScale, iRasp passign 5
  kPitch = Curve(iPitch) * Wander(0.01 + iRasp * 0.07, 140)
  kMouth = Curve(iMouth)
  aFolds gbuzz 1, kPitch, 9000 / kPitch, 1, 0.86, giCosine
  aFolds *= 1 + oscili:a(iRasp * 0.7, kPitch / 2)
  aFolds += Noise() * (0.2 + abs(aFolds) * 2) * (0.05 + iRasp * 0.7)
  aFolds *= a(Curve(iForce))
  aSound = butterbp(aFolds, (320 + 440 * kMouth) * iScale, 130 * iScale)
  aSound -= butterbp(aFolds, (800 + 480 * kMouth) * iScale, 170 * iScale) * 0.8
  aSound += butterbp(aFolds, 2450 * iScale, 260 * iScale) * (0.15 + 0.4 * kMouth)
  aSound -= butterbp(aFolds, 3400 * iScale, 350 * iScale) * 0.25 * kMouth
  out aSound
endin

; A pitch with overtones that fall off by `brightness` each. Breath unsettles it and adds hiss.
instr Tone
  iPitch, iForce, iBrightness, iBreath passign 5
  kPitch = Curve(iPitch) * Wander(iBreath * 0.012, 21)
  aSound gbuzz 1, kPitch, 12000 / kPitch, 1, iBrightness, giCosine
  aSound += butterbp(Noise(), kPitch, kPitch * 0.25) * iBreath
  out aSound * a(Curve(iForce) * Wander(iBreath * 0.3, 14))
endin

; Four unequal cylinders firing down an exhaust pipe. Load makes the bangs harder and brighter.
instr Engine
  iRate, iLoad, iPipe passign 5
  kRate = Curve(iRate) * Wander(0.025, 13)
  kLoad = Curve(iLoad)
  kCylinder = 0.7 + oscili:k(0.22, kRate / 4) + random:k(-0.12, 0.12)
  aBangs = tone(tone(mpulse(kCylinder, 1 / kRate), 130), 900) * 900 / sqrt(kRate)
  aBangs *= 1 + Noise() * 0.9
  aPipe init 0
  aPipe = aBangs - tone(delay(aPipe, 0.5 / iPipe), 1800) * 0.5
  aSound = tanh(butterhp(aPipe, 45) * (1 + 2 * kLoad))
  out tone(aSound, 450 + 1800 * kLoad) * a(kLoad)
endin
