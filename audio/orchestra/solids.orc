; Solid things: struck, slipping, scraped, bowed and crumbling.

; A blow. The longer the contact, the fewer high modes it reaches; grit is the crunch of the
; two surfaces meeting.
instr Strike
  iModes, iContact, iGrit passign 5
  iCutoff = min(1.5 / iContact, 14000)
  aPhase linseg 0, iContact, 1
  aForce = sin(aPhase * $M_PI) / (iContact * sr * 2 / $M_PI)
  aFading = exp(line:a(0, 0.003 + iContact, -1))
  aCrunch = butterlp(Noise() * aFading * iGrit, iCutoff)
  aSound Body aForce + aCrunch * 0.1, iModes
  out aSound + butterhp(aCrunch, table:i(0, iModes)) * 2.2
endin

; Stick and slip. Slow slips are a creak, fast ones a squeal, and even ones a motor's teeth.
instr Slip
  iModes, iRate, iForce, iUnrest passign 5
  kRate = Curve(iRate) * Wander(iUnrest * 0.5, 9) * Wander(iUnrest * 0.2, 37)
  kRate *= port(1 + randomh:k(-0.5, 0.5, 7, 3) * iUnrest, 0.004, 1)
  kGrip = Curve(iForce) * Wander(min(iUnrest * 3, 0.9), 17) * random:k(1 - iUnrest, 1)
  aSlips mpulse kGrip, random:k(1 - iUnrest * 0.1, 1 + iUnrest * 0.1) / kRate
  aSlips = tone(aSlips + Noise() * kGrip * sqrt(kRate / sr) * 0.25, 3200)
  aSound Body aSlips, iModes
  out aSound + aSlips * 1.5
endin

; One rough surface dragged over another. A harder push is also faster, and so brighter.
instr Scrape
  iModes, iForce, iBumps, iBrightness passign 5
  kForce = Curve(iForce)
  kCatch = randomi:k(0, 1, iBumps * (0.4 + kForce), 3) ^ 3
  aForce = Noise() * a(kForce * (0.12 + kCatch) * Wander(0.5, 11))
  aForce = tone(aForce, iBrightness * (0.3 + kForce))
  aSound Body aForce, iModes
  out aSound + butterhp(aForce, table:i(0, iModes)) * 3
endin

; Each voice plays one grain at a time, every grain of its own size and strength.
opcode GrainVoices, a, kiiii
  kChance, iLow, iHigh, iRing, iVoices xin
  kPitch init iLow
  kBurst init 0
  kBurst *= 0.7
  if random:k(0, 1) < kChance then
    kPitch = iLow * (iHigh / iLow) ^ random:k(0, 1)
    kBurst = 0.15 + random:k(0, 1) ^ 2
  endif
  aSound = Resonator(Noise() * kBurst, kPitch, iRing)
  if iVoices > 1 then
    aRest GrainVoices kChance, iLow, iHigh, iRing, iVoices - 1
    aSound += aRest
  endif
  xout aSound
endop

; Many tiny impacts: gravel, shards, the creases of paper, the crackle of a fire.
instr Grains
  iDensity, iForce, iLow, iHigh, iRing passign 5
  iVoices = 12
  kForce = Curve(iForce)
  aSound GrainVoices iDensity * sqrt(kForce) / (kr * iVoices), iLow, iHigh, iRing, iVoices
  out butterhp(aSound, iLow * 0.6) * a(port(0.05 + kForce, 0.002, -1))
endin

; A bowed string moves as a sawtooth. No two players agree on pitch, vibrato or bow pressure.
opcode Players, a, iki
  iPitch, kForce, iCount xin
  kVibrato = oscili(0.005 * kForce, random:i(4.6, 6) * Wander(0.1, 1), -1, random:i(0, 1))
  kPitch = iPitch * (1 + kVibrato) * Wander(0.003, 0.8) * Wander(0.0012, 23)
  aString = vco2(1, kPitch, 0, 0, random:i(0, 1))
  aString += aString * Noise() * 0.22
  aString = tone(aString, 500 + 2200 * kForce) * a(kForce * Wander(0.25, 1.7))
  if iCount > 1 then
    aRest Players iPitch, kForce, iCount - 1
    aString += aRest
  endif
  xout aString
endop

instr Bow
  iModes, iPitch, iForce passign 5
  aStrings Players iPitch, Curve(iForce), 4
  aSound Body aStrings, iModes
  out aSound
endin
