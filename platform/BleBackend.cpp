#include "platform/BleCentral.h"

#ifdef ORVANE_HAVE_QT_BLUETOOTH
#include "platform/QtBleCentral.h"
#endif

namespace {

// The stack of a build without Qt Bluetooth: never powers on, so a scan
// finds nothing and a subscription fails at once.
class AbsentBleCentral final : public BleCentral {
public:
    void start(BleCentralDelegate*) override {}
    void shutdown() override {}
    BleCentralState state() const override { return BleCentralState::Unsupported; }
    void scanForPeripherals() override {}
    void stopScan() override {}
    void connectPeripheral(const BlePeripheralPtr&) override {}
    void cancelPeripheralConnection(const BlePeripheralPtr&) override {}
    void discoverServices(const BlePeripheralPtr&) override {}
    void discoverCharacteristics(const BlePeripheralPtr&, const BleServicePtr&) override {}
    void setNotifyValue(const BlePeripheralPtr&, const BleCharacteristicPtr&, bool) override {}
};

}

std::shared_ptr<BleCentral> CreateDefaultBleCentral()
{
#ifdef ORVANE_HAVE_QT_BLUETOOTH
    return std::make_shared<QtBleCentral>();
#else
    return std::make_shared<AbsentBleCentral>();
#endif
}
