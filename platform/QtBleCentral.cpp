/*
 * Runs a Bluetooth LE central on Qt Bluetooth in a thread of its own. Public calls check the
 * object types and post tasks to a worker on that thread, which owns the Qt objects and calls the
 * delegate from there. The usual path is scan, connect, discover services, discover
 * characteristics, then set notify, each step following the callback of the one before. A link
 * record per connection carries its phase and pending request between Qt's signals; once teardown
 * has removed it, late requests for it do nothing. A central starts once, and shutdown ends it for
 * good.
 */
#include "platform/QtBleCentral.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <map>
#include <set>

namespace {

// Gives the full 128-bit form in lower case, also for short UUIDs: 0x180D becomes
// 0000180d-0000-1000-8000-00805f9b34fb. Texts compared with it must have the same form.
std::wstring UuidText(const QBluetoothUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toLower().toStdWString();
}

// Carries the Qt device record that connecting needs. The public calls cast back to this type and
// ignore a peripheral of another kind.
struct QtPeripheral : BlePeripheral {
    QBluetoothDeviceInfo info;  // central's thread only
};

// Keeps the UUID in Qt's form beside the text, so opening the service needs no parsing.
struct QtService : BleService {
    QBluetoothUuid qtUuid;
};

struct QtCharacteristic : BleCharacteristic {
    // Becomes null once teardown's deferred delete has run, so a characteristic kept from an old
    // link is ignored by setNotify instead of leading to a dead service.
    QPointer<QLowEnergyService> service;  // central's thread only
    QLowEnergyCharacteristic characteristic;
};

// Centrals still running when the application object goes away are shut
// down then: Qt Bluetooth objects must not outlive it. Never destroyed: an
// owner may shut its central down while exit() runs the static destructors,
// after this file's would have gone.
struct LiveCentrals
{
    std::mutex mutex;
    std::set<QtBleCentral*> centrals;
};

LiveCentrals& Live()
{
    static LiveCentrals* const live = new LiveCentrals;
    return *live;
}

// Runs as a post routine of the application object, while the centrals' threads can still finish
// their cleanup.
void ShutdownLiveCentrals()
{
    std::set<QtBleCentral*> live;
    {
        std::lock_guard lock(Live().mutex);
        // Empties the set under the lock but shuts down outside it: shutdown takes the same
        // non-recursive mutex to remove its central and would deadlock here.
        live.swap(Live().centrals);
    }
    for (QtBleCentral* central : live)
        central->shutdown();
}

}

// Lives on the central's thread; every member is touched there only.
class QtBleCentralWorker : public QObject {
public:
    QtBleCentralWorker(QtBleCentral& owner, BleCentralDelegate* delegate) : owner(owner), delegate(delegate) {}

    void initialise();
    void cleanup();
    void scan();
    void stopScan();
    void connectPeripheral(const std::shared_ptr<QtPeripheral>& peripheral);
    void cancel(const std::shared_ptr<QtPeripheral>& peripheral);
    void discoverServices(const std::shared_ptr<QtPeripheral>& peripheral);
    void discoverCharacteristics(const std::shared_ptr<QtPeripheral>& peripheral,
                                 const std::shared_ptr<QtService>& service);
    void setNotify(const std::shared_ptr<QtPeripheral>& peripheral,
                   const std::shared_ptr<QtCharacteristic>& characteristic, bool enabled);

private:
    // A link goes from Connecting to Connected, then to DiscoveringServices and back. The phase
    // decides whether a controller error means a failed connect, a failed discovery or neither.
    enum class Phase { Connecting, Connected, DiscoveringServices };

    // One connection; replaced by every connect request.
    struct Link {
        QLowEnergyController* controller = nullptr;
        Phase phase = Phase::Connecting;
        // Listed so that teardown can silence and delete them together with the controller.
        std::vector<QLowEnergyService*> services;
        // Gathered as services are discovered; an incoming value is matched against this list to
        // find the object the delegate already knows.
        std::vector<std::shared_ptr<QtCharacteristic>> characteristics;
        // The characteristic whose descriptor write awaits an answer; null when none does. Taking
        // it out before the callback gives one request one answer.
        std::shared_ptr<QtCharacteristic> pendingNotify;
        bool pendingEnable = false;
    };

    void setState(BleCentralState state);
    void report(const QBluetoothDeviceInfo& info);
    void teardown(const std::shared_ptr<QtPeripheral>& peripheral);
    Link* linkOf(const std::shared_ptr<QtPeripheral>& peripheral);

    QtBleCentral& owner;
    BleCentralDelegate* delegate;
    QBluetoothAddress adapter;
    QBluetoothLocalDevice* localDevice = nullptr;
    QBluetoothDeviceDiscoveryAgent* agent = nullptr;
    // True from an accepted scan request until a stop, a loss of power or cleanup. It tells a
    // discovery that ended by itself from one that was stopped.
    bool scanWanted = false;
    // Keyed by lower-case address. Entries stay for the worker's whole life, so a device seen
    // again keeps its object.
    std::map<QString, std::shared_ptr<QtPeripheral>> peripherals;
    // The raw pointer works as a key because the map above keeps the peripherals alive, so an
    // address cannot be reused by another one.
    std::map<BlePeripheral*, Link> links;
};

void QtBleCentralWorker::setState(BleCentralState state)
{
    // Stored before the delegate is told, so a scan requested in answer to PoweredOn passes the
    // check in scan().
    owner.currentState = state;
    if (state != BleCentralState::PoweredOn && agent) {
        // Cleared before the stop so that the finished handler does not restart the scan. When
        // power returns, the caller has to request a new one.
        scanWanted = false;
        agent->stop();
    }
    delegate->centralManagerDidUpdateState(state);
}

void QtBleCentralWorker::initialise()
{
    const QList<QBluetoothHostInfo> adapters = QBluetoothLocalDevice::allDevices();
    if (adapters.isEmpty()) {
        setState(BleCentralState::Unsupported);
        return;
    }
    // With several adapters, the first one listed serves both scanning and connecting.
    adapter = adapters.front().address();
    localDevice = new QBluetoothLocalDevice(adapter, this);
    if (!localDevice->isValid()) {
        setState(BleCentralState::Unsupported);
        return;
    }
    connect(localDevice, &QBluetoothLocalDevice::hostModeStateChanged, this,
            [this](QBluetoothLocalDevice::HostMode mode) {
                // Modes other than powered off, such as connectable or discoverable, all count as
                // powered on, so the delegate can be told PoweredOn twice in a row.
                setState(mode == QBluetoothLocalDevice::HostPoweredOff ? BleCentralState::PoweredOff
                                                                        : BleCentralState::PoweredOn);
            });
    setState(localDevice->hostMode() == QBluetoothLocalDevice::HostPoweredOff ? BleCentralState::PoweredOff
                                                                               : BleCentralState::PoweredOn);
}

// Last task on the central's thread. The Qt objects are taken down here because the worker itself
// is deleted later from the thread that called shutdown.
void QtBleCentralWorker::cleanup()
{
    scanWanted = false;
    if (agent)
        agent->stop();
    // Teardown erases from links, not from peripherals, so this iteration stays valid. It also
    // cuts the signals first, so no disconnect is reported during shutdown.
    for (auto& entry : peripherals)
        teardown(entry.second);
    delete agent;
    agent = nullptr;
    delete localDevice;
    localDevice = nullptr;
}

// Handles first sightings and updates alike, so the delegate hears of the same peripheral
// repeatedly, with its name and signal strength refreshed.
void QtBleCentralWorker::report(const QBluetoothDeviceInfo& info)
{
    if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
        return;
    const QString address = info.address().toString().toLower();
    if (address.isEmpty())
        return;
    // A reference into the map: a new address creates an empty entry, which is filled in place
    // just below.
    std::shared_ptr<QtPeripheral>& peripheral = peripherals[address];
    if (!peripheral) {
        peripheral = std::make_shared<QtPeripheral>();
        peripheral->identifier = address.toStdWString();
    }
    peripheral->info = info;
    // BlueZ folds the advertised local name into the device name.
    peripheral->name = info.name().toStdWString();
    // Qt gives 0 when it has no reading, so 0 is passed on as no value, while -60 is passed on as
    // -60.
    const std::optional<int> rssi = info.rssi() != 0 ? std::optional<int>(info.rssi()) : std::nullopt;
    delegate->didDiscoverPeripheral(peripheral, std::wstring(), rssi);
}

void QtBleCentralWorker::scan()
{
    // A request made before power is on is dropped, not remembered; the caller scans again after
    // the PoweredOn callback.
    if (owner.currentState != BleCentralState::PoweredOn)
        return;
    scanWanted = true;
    if (!agent) {
        // Created on the first scan and reused afterwards, so the handlers below are connected
        // once and do not report a device twice.
        agent = new QBluetoothDeviceDiscoveryAgent(adapter, this);
        agent->setLowEnergyDiscoveryTimeout(0);  // until stopped
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                [this](const QBluetoothDeviceInfo& info) { report(info); });
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo& info, QBluetoothDeviceInfo::Fields) { report(info); });
        connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                    // The adapter went away or off under the scan: behave as
                    // the stack does when it leaves the powered-on state.
                    if (error == QBluetoothDeviceDiscoveryAgent::PoweredOffError
                        || error == QBluetoothDeviceDiscoveryAgent::InputOutputError)
                        setState(BleCentralState::PoweredOff);
                });
        connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, this, [this] {
            // BlueZ may end a discovery on its own; a scan lasts until stopped.
            if (scanWanted)
                QTimer::singleShot(500, this, [this] {
                    // Half a second may have changed things: the scan may have been stopped, or
                    // stopped and started again, in which case the agent is already active.
                    if (scanWanted && agent && !agent->isActive())
                        agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
                });
        });
    }
    if (!agent->isActive())
        agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBleCentralWorker::stopScan()
{
    scanWanted = false;
    if (agent && agent->isActive())
        agent->stop();
}

QtBleCentralWorker::Link* QtBleCentralWorker::linkOf(const std::shared_ptr<QtPeripheral>& peripheral)
{
    const auto found = links.find(peripheral.get());
    return found == links.end() ? nullptr : &found->second;
}

// Ends a link without telling the delegate; a caller that owes a callback makes it afterwards.
// Does nothing when there is no link, so it may be called repeatedly.
void QtBleCentralWorker::teardown(const std::shared_ptr<QtPeripheral>& peripheral)
{
    Link* link = linkOf(peripheral);
    if (!link)
        return;
    for (QLowEnergyService* service : link->services) {
        // Cuts the signals before anything closes. Otherwise disconnecting the controller could
        // run the handlers again and report a disconnect that was requested here.
        service->disconnect();
        service->deleteLater();
    }
    if (link->controller) {
        link->controller->disconnect();
        link->controller->disconnectFromDevice();
        // Deferred because teardown may be running inside one of this controller's own signals.
        link->controller->deleteLater();
    }
    // Link pointers obtained earlier are invalid from here on, so callers must not touch theirs
    // after teardown.
    links.erase(peripheral.get());
    peripheral->state = BlePeripheralState::Disconnected;
}

void QtBleCentralWorker::connectPeripheral(const std::shared_ptr<QtPeripheral>& peripheral)
{
    // A new request replaces the old link silently, without a disconnect callback for it.
    teardown(peripheral);
    Link& link = links[peripheral.get()];
    link.controller = QLowEnergyController::createCentral(peripheral->info, adapter, this);
    QLowEnergyController* controller = link.controller;
    // Set again although the public call did so: the teardown above, or a cancel queued earlier,
    // may have put it back to Disconnected.
    peripheral->state = BlePeripheralState::Connecting;

    // The controller is the context object of these handlers, so they end with it. Each holds the
    // peripheral alive and looks the link up afresh instead of keeping a pointer to it.
    connect(controller, &QLowEnergyController::connected, controller, [this, peripheral] {
        if (Link* l = linkOf(peripheral))
            l->phase = Phase::Connected;
        peripheral->state = BlePeripheralState::Connected;
        delegate->didConnectPeripheral(peripheral);
    });
    connect(controller, &QLowEnergyController::errorOccurred, controller,
            [this, peripheral](QLowEnergyController::Error) {
                Link* l = linkOf(peripheral);
                if (!l)
                    return;
                if (l->phase == Phase::Connecting) {
                    // Comes before the callback, so the delegate finds the state Disconnected.
                    // With the signals cut, a disconnected signal that follows the error does not
                    // produce a second report.
                    teardown(peripheral);
                    delegate->didFailToConnectPeripheral(peripheral);
                } else if (l->phase == Phase::DiscoveringServices) {
                    l->phase = Phase::Connected;
                    delegate->didDiscoverServices(peripheral, {}, true);
                }
                // Other errors of a live link end in a disconnect, reported there.
            });
    connect(controller, &QLowEnergyController::disconnected, controller, [this, peripheral] {
        teardown(peripheral);
        delegate->didDisconnectPeripheral(peripheral);
    });
    connect(controller, &QLowEnergyController::discoveryFinished, controller, [this, peripheral] {
        Link* l = linkOf(peripheral);
        // Ignores a finish that no longer belongs to a running request, for instance after an
        // error has already reported the failure.
        if (!l || l->phase != Phase::DiscoveringServices)
            return;
        l->phase = Phase::Connected;
        std::vector<BleServicePtr> services;
        for (const QBluetoothUuid& uuid : l->controller->services()) {
            auto service = std::make_shared<QtService>();
            service->qtUuid = uuid;
            service->uuid = UuidText(uuid);
            services.push_back(std::move(service));
        }
        delegate->didDiscoverServices(peripheral, services, false);
    });
    controller->connectToDevice();
}

void QtBleCentralWorker::cancel(const std::shared_ptr<QtPeripheral>& peripheral) { teardown(peripheral); }

void QtBleCentralWorker::discoverServices(const std::shared_ptr<QtPeripheral>& peripheral)
{
    Link* link = linkOf(peripheral);
    // Requires an established link with no service discovery running. Otherwise the request is
    // dropped without a callback, so a second one during a discovery gets no answer of its own.
    if (!link || link->phase != Phase::Connected)
        return;
    link->phase = Phase::DiscoveringServices;
    link->controller->discoverServices();
}

void QtBleCentralWorker::discoverCharacteristics(const std::shared_ptr<QtPeripheral>& peripheral,
                                                 const std::shared_ptr<QtService>& picked)
{
    Link* link = linkOf(peripheral);
    if (!link)
        return;
    // A null result means the controller cannot offer this service, for example when its UUID was
    // not among those discovered; that is reported as a failed discovery.
    QLowEnergyService* service = link->controller->createServiceObject(picked->qtUuid, link->controller);
    if (!service) {
        delegate->didDiscoverCharacteristicsForService(peripheral, picked, {}, true);
        return;
    }
    link->services.push_back(service);

    connect(service, &QLowEnergyService::stateChanged, service,
            [this, peripheral, picked, service](QLowEnergyService::ServiceState state) {
                Link* l = linkOf(peripheral);
                // The state also changes on the way to this one; characteristics are complete only
                // once the details have been discovered.
                if (!l || state != QLowEnergyService::RemoteServiceDiscovered)
                    return;
                std::vector<BleCharacteristicPtr> found;
                for (const QLowEnergyCharacteristic& c : service->characteristics()) {
                    auto characteristic = std::make_shared<QtCharacteristic>();
                    characteristic->uuid = UuidText(c.uuid());
                    // The eight property bits of the Bluetooth characteristic declaration fit one
                    // byte, and setNotify tests them there.
                    characteristic->properties = static_cast<uint8_t>(int(c.properties()) & 0xFF);
                    characteristic->service = service;
                    characteristic->characteristic = c;
                    l->characteristics.push_back(characteristic);
                    found.push_back(std::move(characteristic));
                }
                delegate->didDiscoverCharacteristicsForService(peripheral, picked, found, false);
            });
    connect(service, &QLowEnergyService::errorOccurred, service,
            [this, peripheral, picked, service](QLowEnergyService::ServiceError) {
                Link* l = linkOf(peripheral);
                if (!l)
                    return;
                // In these two states the details are not yet in, so the error belongs to the
                // discovery. Later it counts as a failed notification change, provided one is
                // pending on this service.
                if (service->state() == QLowEnergyService::RemoteServiceDiscovering
                    || service->state() == QLowEnergyService::RemoteService) {
                    delegate->didDiscoverCharacteristicsForService(peripheral, picked, {}, true);
                } else if (l->pendingNotify && l->pendingNotify->service == service) {
                    // The move leaves the pending slot null, so a further error or a late write
                    // confirmation is not reported for the same request.
                    const std::shared_ptr<QtCharacteristic> c = std::move(l->pendingNotify);
                    delegate->didUpdateNotificationStateForCharacteristic(peripheral, c, false, true);
                }
            });
    connect(service, &QLowEnergyService::descriptorWritten, service,
            [this, peripheral, service](const QLowEnergyDescriptor& descriptor, const QByteArray& value) {
                Link* l = linkOf(peripheral);
                // Other descriptors, and writes on services without a pending request, are no
                // answer to setNotify.
                if (!l || !l->pendingNotify || l->pendingNotify->service != service
                    || descriptor.type() != QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                    return;
                const std::shared_ptr<QtCharacteristic> c = std::move(l->pendingNotify);
                // Bit 0 stands for notifications and bit 1 for indications. A written 01 00 or 02
                // 00 therefore reports true, while 00 00 or an empty value reports false.
                const bool notifying = value.size() >= 1 && (value[0] & 0x03) != 0;
                delegate->didUpdateNotificationStateForCharacteristic(peripheral, c, notifying, false);
            });
    connect(service, &QLowEnergyService::characteristicChanged, service,
            [this, peripheral, service](const QLowEnergyCharacteristic& changed, const QByteArray& value) {
                Link* l = linkOf(peripheral);
                if (!l)
                    return;
                for (const std::shared_ptr<QtCharacteristic>& c : l->characteristics) {
                    // Both must match: the service object rules out an equal characteristic found
                    // through another one. A value that matches nothing is dropped.
                    if (c->service == service && c->characteristic == changed) {
                        const std::vector<uint8_t> bytes(value.begin(), value.end());
                        delegate->didUpdateValueForCharacteristic(peripheral, c, bytes, false);
                        return;
                    }
                }
            });
    // Started after the handlers are connected so no state change is missed. Skipping the values
    // avoids reading every characteristic when only the structure is needed.
    service->discoverDetails(QLowEnergyService::SkipValueDiscovery);
}

void QtBleCentralWorker::setNotify(const std::shared_ptr<QtPeripheral>& peripheral,
                                   const std::shared_ptr<QtCharacteristic>& characteristic, bool enabled)
{
    Link* link = linkOf(peripheral);
    // Without a link, or with a characteristic whose service is gone, the request ends without a
    // callback.
    if (!link || !characteristic->service)
        return;
    const QLowEnergyDescriptor descriptor = characteristic->characteristic.descriptor(
        QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    // Without a client configuration descriptor there is nothing to write. Enabling is then
    // reported as a failure, while disabling ends silently.
    if (!descriptor.isValid()) {
        if (enabled)
            delegate->didUpdateNotificationStateForCharacteristic(peripheral, characteristic, false, true);
        return;
    }
    QByteArray value = QByteArray::fromHex("0000");
    // The descriptor is a 16-bit little-endian value: 01 00 asks for notifications, 02 00 for
    // indications. Notifications win when the characteristic offers both.
    if (enabled)
        value = QByteArray::fromHex((characteristic->properties & kBlePropertyNotify) ? "0100" : "0200");
    // Recorded before the write, because the confirmation and error handlers look here to learn
    // which request they answer.
    link->pendingNotify = characteristic;
    link->pendingEnable = enabled;
    characteristic->service->writeDescriptor(descriptor, value);
}

QtBleCentral::QtBleCentral() = default;

QtBleCentral::~QtBleCentral() { shutdown(); }

// Queues a task for the central's thread. Before start and after shutdown it is dropped without
// notice, which also keeps callers off a worker that is gone.
template <typename F>
void QtBleCentral::post(F&& task)
{
    std::lock_guard lock(lifeMutex);
    if (!started || stopped)
        return;
    QMetaObject::invokeMethod(worker, std::forward<F>(task), Qt::QueuedConnection);
}

void QtBleCentral::start(BleCentralDelegate* delegate)
{
    // Held to the end, so no other call can post before initialise is queued: the worker knows its
    // adapter and state before it sees the first request.
    std::lock_guard lock(lifeMutex);
    if (started || stopped)
        return;
    started = true;
    if (!QCoreApplication::instance()) {
        // Qt Bluetooth needs the application object; without it there is no radio.
        stopped = true;
        // The delegate is not called on this path; the caller learns of it through the state.
        currentState = BleCentralState::Unsupported;
        return;
    }
    {
        std::lock_guard liveLock(Live().mutex);
        Live().centrals.insert(this);
    }
    // Added on each start, which does no harm: the first run empties the set and later runs find
    // nothing to do.
    qAddPostRoutine(ShutdownLiveCentrals);

    thread = new QThread;
    thread->setObjectName(QStringLiteral("Bluetooth LE"));
    worker = new QtBleCentralWorker(*this, delegate);
    worker->moveToThread(thread);
    thread->start();
    QMetaObject::invokeMethod(worker, [w = worker] { w->initialise(); }, Qt::QueuedConnection);
}

// Blocks until the central's thread has ended, so it must be called from another thread.
// Afterwards no delegate callback can come.
void QtBleCentral::shutdown()
{
    {
        // Released again before lifeMutex is taken. Start nests the two the other way round, so
        // holding both here could deadlock.
        std::lock_guard liveLock(Live().mutex);
        Live().centrals.erase(this);
    }
    {
        std::lock_guard lock(lifeMutex);
        if (stopped || !started) {
            // Also set when the central was never started, which makes a later start do nothing.
            stopped = true;
            return;
        }
        stopped = true;
        // Queued behind the tasks already posted, so these still run before the cleanup, and
        // stopped keeps new ones from following it.
        QMetaObject::invokeMethod(
            worker,
            [w = worker] {
                w->cleanup();
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
    }
    // Waits without lifeMutex: a delegate callback on the central's thread may be calling post,
    // which needs that mutex, and would otherwise never return.
    thread->wait();
    delete worker;
    worker = nullptr;
    delete thread;
    thread = nullptr;
}

void QtBleCentral::scanForPeripherals()
{
    post([this] { worker->scan(); });
}

void QtBleCentral::stopScan()
{
    post([this] { worker->stopScan(); });
}

void QtBleCentral::connectPeripheral(const BlePeripheralPtr& peripheral)
{
    if (auto p = std::dynamic_pointer_cast<QtPeripheral>(peripheral)) {
        // Seen at once by the caller, so a cancel right after the request works.
        p->state = BlePeripheralState::Connecting;
        // The task holds its own reference, so the peripheral outlives the wait in the queue even
        // if the caller lets go of it.
        post([this, p] { worker->connectPeripheral(p); });
    }
}

void QtBleCentral::cancelPeripheralConnection(const BlePeripheralPtr& peripheral)
{
    if (auto p = std::dynamic_pointer_cast<QtPeripheral>(peripheral)) {
        // Seen at once by the caller; the link itself goes on the thread.
        p->state = BlePeripheralState::Disconnected;
        post([this, p] { worker->cancel(p); });
    }
}

void QtBleCentral::discoverServices(const BlePeripheralPtr& peripheral)
{
    if (auto p = std::dynamic_pointer_cast<QtPeripheral>(peripheral))
        post([this, p] { worker->discoverServices(p); });
}

void QtBleCentral::discoverCharacteristics(const BlePeripheralPtr& peripheral, const BleServicePtr& service)
{
    auto p = std::dynamic_pointer_cast<QtPeripheral>(peripheral);
    auto s = std::dynamic_pointer_cast<QtService>(service);
    // Both casts must succeed; a null or foreign object makes the request end here without a
    // callback.
    if (p && s)
        post([this, p, s] { worker->discoverCharacteristics(p, s); });
}

void QtBleCentral::setNotifyValue(const BlePeripheralPtr& peripheral, const BleCharacteristicPtr& characteristic,
                                  bool enabled)
{
    auto p = std::dynamic_pointer_cast<QtPeripheral>(peripheral);
    auto c = std::dynamic_pointer_cast<QtCharacteristic>(characteristic);
    if (p && c)
        post([this, p, c, enabled] { worker->setNotify(p, c, enabled); });
}
