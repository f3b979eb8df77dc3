#pragma once

/// What ails the baby, which decides the last two tools on the tray.
enum class ClinicCase {
  Fever = 1,      // medicine and a cool wipe
  Injection = 2,  // a syringe and a plaster
};

/// The first visit is a fever and the second an injection; after that one in five is a fever. `visits` counts
/// up to 2.
ClinicCase nextClinicCase(int& visits);

/// In degrees: 37.0 to 38.9, or 36.0 to 36.9 once she has had her medicine.
float drawTemperature(bool medicineGiven);
