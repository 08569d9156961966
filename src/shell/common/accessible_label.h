// The accessible names of labelled controls, for every window.
#pragma once

#include <QString>

namespace tessaly {

// The accessible name of a control labelled `label`: the label without its mnemonic mark and its
// closing colon.
QString AccessibleLabel(const QString& label);
// The same after the name of the control's group, for labels that repeat in other groups.
QString AccessibleLabel(const QString& group, const QString& label);

}  // namespace tessaly
