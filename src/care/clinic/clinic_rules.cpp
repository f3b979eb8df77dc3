/*
 * Draws what chance decides at the clinic: the case of a visit and the reading of the thermometer.
 */
#include "care/clinic/clinic_rules.h"

#include "engine/core/chance.h"

using namespace engine;

ClinicCase nextClinicCase(int& visits) {
  // With visits at 0 the cast yields 1, Fever; at 1 it yields 2, Injection.
  if (visits == 0 || visits == 1) return static_cast<ClinicCase>(++visits);
  return roll(5) == 4 ? ClinicCase::Fever : ClinicCase::Injection;
}

float drawTemperature(bool medicineGiven) {
  const int tenths = medicineGiven ? 360 + roll(10) : 370 + roll(20);
  return static_cast<float>(tenths) / 10;
}
