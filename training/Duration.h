#pragma once

#include <QString>

namespace Training {

// seconds as "HH:MM:SS", each field at least two digits; below 1 gives "00:00:00".
QString duration(long long seconds);

}
