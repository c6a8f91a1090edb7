#pragma once

#include "media/FaceHelperHost.h"

namespace TestSupport {

// The Python helper took over half a minute to listen on a loaded machine
// and answered probes late there: the tests' hosts wait longer than the
// window's, so a busy test machine is not taken for a broken helper.
inline FaceHelperHost::WaitLimits generousHelperLimits()
{
    FaceHelperHost::WaitLimits limits;
    limits.probeBeforeLaunchMs = 2000;
    limits.processStartMs = 30000;
    limits.listenerReadyMs = 120000;
    limits.probeWhileWaitingMs = 2000;
    limits.monitorSwitchProbeMs = 2000;
    return limits;
}

}
