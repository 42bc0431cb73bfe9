; Gas and water.

; Turbulent gas: a band of noise whose strength and colour flutter.
instr Air
  iCentre, iForce, iWidth, iFlutter, iFlutterRate passign 5
  kCentre = Curve(iCentre) * Wander(iFlutter * 0.25, iFlutterRate * 0.7)
  aBand = butterbp(Noise(), kCentre, min(kCentre * iWidth, 12000)) / sqrt(kCentre)
  aBand = butterlp(aBand, min(kCentre * (2 + iWidth), 16000))
  out aBand * a(Curve(iForce) * Wander(iFlutter, iFlutterRate))
endin

; Water is heard through its bubbles. Small ones are many, high and faint.
instr Bubbles
  iDensity, iForce, iLow, iHigh passign 5
  kForce = Curve(iForce)
  if random:k(0, 1) < iDensity * sqrt(kForce) / kr then
    kPitch = iLow * (iHigh / iLow) ^ (random:k(0, 1) ^ 0.7)
    kHeight = kForce * (0.1 + random:k(0, 1) ^ 3) * (iLow / kPitch) ^ 0.4
    event "i", "Bubble", 0, 0.15, kPitch, kHeight
  endif
endin

; A bubble's pitch climbs as it nears the surface.
instr Bubble
  iPitch, iHeight passign 4
  iDamping = 0.043 * iPitch + 0.0014 * iPitch ^ 1.5
  aTime line 0, 1, 1
  aPitch = iPitch * (1 + random:i(0.03, 0.14) * iDamping * aTime)
  out oscili(exp(-iDamping * aTime) * iHeight, aPitch) * linseg:a(0, 0.0005, 1, p3 - 0.0005, 0)
endin

; A pressure front, then a fireball whose roar sinks as it cools.
instr Blast
  iFront, iRoar passign 5
  aTime line 0, iFront, 1
  aFront = (1 - aTime) * exp(-aTime)
  kCutoff expseg 7000, p4 * 0.03, iRoar * 2, p4 * 0.97, iRoar * 0.4
  aRoar = tone(tone(Noise(), kCutoff), kCutoff * 2) * sqrt(9000 / kCutoff)
  aRoar *= expon:a(1, p4, 0.001) * a(Wander(0.6, 31))
  out butterhp(tanh(aFront * 2 + aRoar * 1.3), 35)
endin
