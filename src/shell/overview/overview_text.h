// The line above the overview's table: which prices and which amount its figures use.
#pragma once

#include <QString>

#include "calc/calculation.h"

namespace tessaly {

QString OverviewBasisText(const CalcEntries& entries);

}  // namespace tessaly
