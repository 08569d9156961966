// The decimal separator of the user's regional settings, as the report writes it.
#pragma once

namespace tessaly {

// "," under Russian settings; "." where the system's separator is no single Windows-1251 byte.
char UserDecimalSeparator();

}  // namespace tessaly
