// Every control is known by its objectName: tests and the accessibility tree find it by that name.
#pragma once

#include <QString>

namespace tessaly {

// The control, given its name.
template <class Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace tessaly
