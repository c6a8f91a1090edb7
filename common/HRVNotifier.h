#pragma once

#include "common/IBIHRVPackage.h"

// Receives detected beats on the HRV thread.
class HRVNotifier
{
public:
    virtual ~HRVNotifier() = default;
    virtual void NewHRV(int hrRaw, int beatStamp, IBIHRVPackage& package) = 0;
};
