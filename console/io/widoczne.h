// Names from the user or the file system as messages may show them: a
// control character or a byte that begins no UTF-8 character could move the
// cursor, clear the screen or retitle the terminal that reads the message.
#pragma once

#include <string>

// The name with each C0 or C1 control character, DEL and each byte that is no
// part of a well-formed UTF-8 character written as \t, \n, \r or \xHH; every
// other byte as it is.
std::string widocznanazwa(const std::string &nazwa);
