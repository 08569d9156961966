/*
 * Turns the real user id into decimal text, 1000 into "1000".
 */
#include <unistd.h>

#include "shell/app/user_name.h"

namespace tessaly {

QString CurrentUserName() {
  return QString::number(::getuid());
}

}  // namespace tessaly
