#include "windows/form1color1.h"

namespace pemblor {

void Form1color1::ConnectOptions() {}

}  // namespace pemblor
