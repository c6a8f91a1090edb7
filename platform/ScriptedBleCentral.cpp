/*
 * Plays scripted peripherals through a queue of tasks that one worker thread runs in order.
 * Requests and script controls post a closure; the closure looks up the peripheral's Runtime,
 * changes its state and calls the delegate from that thread. Observers go through query(), which
 * posts a question behind the earlier tasks and blocks for the answer. Tasks may be queued before
 * start(), but nothing plays until it is called, and shutdown() is final. Connecting and
 * cancelling also set the peripheral's state on the calling thread, before their task runs.
 */
#include "platform/ScriptedBleCentral.h"

#include <cwctype>
#include <future>

namespace {

// Identifiers and UUIDs pass through here before being stored, and find() lowers its argument too,
// so "AA:01" and "aa:01" reach the same entry.
std::wstring Lowered(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// Carries the position in the script's service list, so a service handed back by the delegate
// leads to its script entry without a UUID search; duplicate UUIDs stay distinct.
struct ScriptedServiceObject : BleService {
    std::size_t index = 0;
};

struct ScriptedCharacteristicObject : BleCharacteristic {
    std::size_t serviceIndex = 0;
    std::size_t index = 0;
};

}

// What is remembered per peripheral: the script, the one object handed to the delegate, and the
// request counters. At most one characteristic notifies at a time; confirming another replaces it.
struct ScriptedBleCentral::Runtime {
    ScriptedPeripheral script;
    BlePeripheralPtr peripheral;
    BleCharacteristicPtr notifying;
    int connects = 0;
    int cancels = 0;
};

// The state reads Unknown until the first task after start() publishes initialState.
ScriptedBleCentral::ScriptedBleCentral(BleCentralState initialState)
    : initialState(initialState), currentState(BleCentralState::Unknown)
{
}

// Joining first matters: destroying a joinable std::thread terminates the program, and queued
// tasks capture this.
ScriptedBleCentral::~ScriptedBleCentral() { shutdown(); }

// Accepts tasks before start() as well; they wait in the queue. After shutdown() they are silently
// dropped.
void ScriptedBleCentral::post(std::function<void()> task)
{
    std::lock_guard lock(taskMutex);
    if (stopping)
        return;
    tasks.push_back(std::move(task));
    taskCv.notify_all();
}

void ScriptedBleCentral::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(taskMutex);
            taskCv.wait(lock, [this] { return stopping || !tasks.empty(); });
            // Stopping wins over pending work, so the thread leaves even if tasks are queued.
            if (stopping)
                return;
            task = std::move(tasks.front());
            tasks.pop_front();
        }
        // Runs with the lock released, so a delegate callback can issue new requests; these are
        // queued and play after the current task.
        task();
    }
}

// Must not be called from a delegate callback: the central's own thread would wait for a task only
// it can run. Before start() or after shutdown() the result is T{}, that is false, 0 or an empty
// string.
template <typename T>
T ScriptedBleCentral::query(std::function<T()> ask)
{
    {
        std::lock_guard lock(taskMutex);
        if (!running || stopping)
            return T{};
    }
    // Shared because std::function needs a copyable closure, and because the task may still run
    // after this call has given up.
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> answer = promise->get_future();
    post([promise, ask] { promise->set_value(ask()); });
    // A shutdown in between drops the task; do not wait for it forever.
    while (answer.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        std::lock_guard lock(taskMutex);
        if (stopping)
            return T{};
    }
    return answer.get();
}

// Only the first call has an effect, and none does after shutdown(). The delegate must outlive the
// thread, which calls it without a null check.
void ScriptedBleCentral::start(BleCentralDelegate* newDelegate)
{
    std::lock_guard lock(taskMutex);
    if (running || stopping)
        return;
    delegate = newDelegate;
    running = true;
    // Like a real stack, the first thing the delegate hears is the state.
    tasks.push_front([this] {
        currentState = initialState;
        delegate->centralManagerDidUpdateState(initialState);
    });
    thread = std::thread([this] { run(); });
}

// Lets a task that is already running finish and discards the rest. Can be repeated, but not from
// the central's thread, which cannot join itself.
void ScriptedBleCentral::shutdown()
{
    {
        std::lock_guard lock(taskMutex);
        stopping = true;
        tasks.clear();
        taskCv.notify_all();
    }
    // Joined outside the lock, since run() needs taskMutex to notice that it should stop.
    if (thread.joinable())
        thread.join();
}

ScriptedBleCentral::Runtime* ScriptedBleCentral::find(const std::wstring& id)
{
    const auto found = runtimes.find(Lowered(id));
    return found == runtimes.end() ? nullptr : found->second.get();
}

// Matches the object as well as the address. Adding the same id again creates a new object, after
// which requests with the old one find nothing and are ignored.
ScriptedBleCentral::Runtime* ScriptedBleCentral::find(const BlePeripheralPtr& peripheral)
{
    if (!peripheral)
        return nullptr;
    Runtime* runtime = find(peripheral->identifier);
    return runtime && runtime->peripheral == peripheral ? runtime : nullptr;
}

void ScriptedBleCentral::announce(Runtime& runtime)
{
    delegate->didDiscoverPeripheral(runtime.peripheral, runtime.script.localName, runtime.script.rssi);
}

// Replaces an entry with the same id, including its counters and link state. It announces nothing
// by itself, even during a scan.
void ScriptedBleCentral::addPeripheral(const ScriptedPeripheral& script)
{
    post([this, script] {
        auto runtime = std::make_unique<Runtime>();
        runtime->script = script;
        runtime->peripheral = std::make_shared<BlePeripheral>();
        runtime->peripheral->identifier = Lowered(script.id);
        runtime->peripheral->name = script.name;
        runtimes[Lowered(script.id)] = std::move(runtime);
    });
}

void ScriptedBleCentral::setState(BleCentralState state)
{
    post([this, state] {
        currentState = state;
        // Leaving PoweredOn ends the scan, and returning to it does not resume it; links are left
        // as they are.
        if (state != BleCentralState::PoweredOn)
            scanning = false;
        delegate->centralManagerDidUpdateState(state);
    });
}

void ScriptedBleCentral::advertise(const std::wstring& id)
{
    post([this, id] {
        if (Runtime* runtime = find(id); runtime && scanning)
            announce(*runtime);
    });
}

void ScriptedBleCentral::notify(const std::wstring& id, const std::vector<uint8_t>& value)
{
    post([this, id, value] {
        Runtime* runtime = find(id);
        if (runtime && runtime->notifying && runtime->peripheral->state == BlePeripheralState::Connected)
            delegate->didUpdateValueForCharacteristic(runtime->peripheral, runtime->notifying, value, false);
    });
}

// Also ends an attempt that is still Connecting. Unlike a cancel, it is reported to the delegate.
void ScriptedBleCentral::dropLink(const std::wstring& id)
{
    post([this, id] {
        Runtime* runtime = find(id);
        if (!runtime || runtime->peripheral->state == BlePeripheralState::Disconnected)
            return;
        runtime->peripheral->state = BlePeripheralState::Disconnected;
        runtime->notifying.reset();
        delegate->didDisconnectPeripheral(runtime->peripheral);
    });
}

// The queue is first in, first out, so the answer arrives after every task posted before it. Tasks
// those post in turn from callbacks may still be pending.
void ScriptedBleCentral::waitIdle()
{
    query<bool>([] { return true; });
}

bool ScriptedBleCentral::isScanning()
{
    return query<bool>([this] { return scanning; });
}

int ScriptedBleCentral::connectRequests(const std::wstring& id)
{
    return query<int>([this, id] {
        Runtime* runtime = find(id);
        return runtime ? runtime->connects : 0;
    });
}

int ScriptedBleCentral::cancelRequests(const std::wstring& id)
{
    return query<int>([this, id] {
        Runtime* runtime = find(id);
        return runtime ? runtime->cancels : 0;
    });
}

std::wstring ScriptedBleCentral::notifyingCharacteristic(const std::wstring& id)
{
    return query<std::wstring>([this, id] {
        Runtime* runtime = find(id);
        return runtime && runtime->notifying ? runtime->notifying->uuid : std::wstring();
    });
}

void ScriptedBleCentral::scanForPeripherals()
{
    post([this] {
        if (currentState != BleCentralState::PoweredOn)
            return;
        scanning = true;
        // Goes in order of lowered id, with repeats in a row: counts of 2 and 0 give two
        // announcements of the first and none of the second. A stopScan() from a callback is
        // queued, so it does not shorten this loop.
        for (auto& entry : runtimes) {
            for (int i = 0; i < entry.second->script.advertisements; ++i)
                announce(*entry.second);
        }
    });
}

void ScriptedBleCentral::stopScan()
{
    post([this] { scanning = false; });
}

void ScriptedBleCentral::connectPeripheral(const BlePeripheralPtr& peripheral)
{
    // Seen at once by the caller, so a cancel right after the request works.
    if (peripheral)
        peripheral->state = BlePeripheralState::Connecting;
    post([this, peripheral] {
        Runtime* runtime = find(peripheral);
        if (!runtime)
            return;
        ++runtime->connects;
        runtime->notifying.reset();
        switch (runtime->script.connect) {
        case ScriptedPeripheral::Connect::Silent:
            // No answer is given; the attempt stays open until a cancel, a dropLink() or another
            // connect.
            peripheral->state = BlePeripheralState::Connecting;
            return;
        case ScriptedPeripheral::Connect::Fail:
            peripheral->state = BlePeripheralState::Disconnected;
            delegate->didFailToConnectPeripheral(peripheral);
            return;
        case ScriptedPeripheral::Connect::Succeed:
            peripheral->state = BlePeripheralState::Connected;
            delegate->didConnectPeripheral(peripheral);
            if (runtime->script.disconnectAfterConnect) {
                // Requests made inside didConnectPeripheral are still queued here, so they later
                // find the link Disconnected and get no answer.
                peripheral->state = BlePeripheralState::Disconnected;
                delegate->didDisconnectPeripheral(peripheral);
            }
            return;
        }
    });
}

void ScriptedBleCentral::cancelPeripheralConnection(const BlePeripheralPtr& peripheral)
{
    if (peripheral)
        peripheral->state = BlePeripheralState::Disconnected;
    post([this, peripheral] {
        Runtime* runtime = find(peripheral);
        if (!runtime)
            return;
        ++runtime->cancels;
        runtime->notifying.reset();
        // Set again because a connect queued earlier may have overwritten it: connect then cancel
        // leaves Disconnected, the connect task sets Connected, and this restores Disconnected.
        // The delegate is not told.
        peripheral->state = BlePeripheralState::Disconnected;
    });
}

void ScriptedBleCentral::discoverServices(const BlePeripheralPtr& peripheral)
{
    post([this, peripheral] {
        Runtime* runtime = find(peripheral);
        if (!runtime || peripheral->state != BlePeripheralState::Connected)
            return;
        if (runtime->script.servicesError) {
            delegate->didDiscoverServices(peripheral, {}, true);
            return;
        }
        std::vector<BleServicePtr> services;
        for (std::size_t i = 0; i < runtime->script.services.size(); ++i) {
            // Each discovery builds new objects, so results of two searches are equal in UUID and
            // index but not as pointers.
            auto service = std::make_shared<ScriptedServiceObject>();
            service->uuid = Lowered(runtime->script.services[i].uuid);
            service->index = i;
            services.push_back(std::move(service));
        }
        delegate->didDiscoverServices(peripheral, services, false);
    });
}

void ScriptedBleCentral::discoverCharacteristics(const BlePeripheralPtr& peripheral, const BleServicePtr& service)
{
    post([this, peripheral, service] {
        Runtime* runtime = find(peripheral);
        // Gives null for a null service or one not created by this central; the request is then
        // dropped without an answer.
        auto* object = dynamic_cast<ScriptedServiceObject*>(service.get());
        if (!runtime || !object || peripheral->state != BlePeripheralState::Connected
            || object->index >= runtime->script.services.size())
            return;
        const ScriptedService& script = runtime->script.services[object->index];
        if (script.discoveryError) {
            delegate->didDiscoverCharacteristicsForService(peripheral, service, {}, true);
            return;
        }
        std::vector<BleCharacteristicPtr> characteristics;
        for (std::size_t i = 0; i < script.characteristics.size(); ++i) {
            auto characteristic = std::make_shared<ScriptedCharacteristicObject>();
            characteristic->uuid = Lowered(script.characteristics[i].uuid);
            characteristic->properties = script.characteristics[i].properties;
            characteristic->serviceIndex = object->index;
            characteristic->index = i;
            characteristics.push_back(std::move(characteristic));
        }
        delegate->didDiscoverCharacteristicsForService(peripheral, service, characteristics, false);
    });
}

void ScriptedBleCentral::setNotifyValue(const BlePeripheralPtr& peripheral,
                                        const BleCharacteristicPtr& characteristic, bool enabled)
{
    post([this, peripheral, characteristic, enabled] {
        Runtime* runtime = find(peripheral);
        auto* object = dynamic_cast<ScriptedCharacteristicObject*>(characteristic.get());
        if (!runtime || !object || peripheral->state != BlePeripheralState::Connected)
            return;
        if (!enabled) {
            // Compares pointers, so an object from another discovery does not end the
            // subscription, yet the request is still confirmed below.
            if (runtime->notifying == characteristic)
                runtime->notifying.reset();
            delegate->didUpdateNotificationStateForCharacteristic(peripheral, characteristic, false, false);
            return;
        }
        const ScriptedCharacteristic& script =
            runtime->script.services[object->serviceIndex].characteristics[object->index];
        switch (script.notify) {
        case ScriptedCharacteristic::Notify::Silent:
            return;
        case ScriptedCharacteristic::Notify::Fail:
            delegate->didUpdateNotificationStateForCharacteristic(peripheral, characteristic, false, true);
            return;
        case ScriptedCharacteristic::Notify::Confirm:
            // Recorded before the callbacks. The confirmation comes first, then the scripted
            // values in order, all in one task, so no other request plays in between.
            runtime->notifying = characteristic;
            delegate->didUpdateNotificationStateForCharacteristic(peripheral, characteristic, true, false);
            for (const std::vector<uint8_t>& value : runtime->script.notificationsOnSubscribe)
                delegate->didUpdateValueForCharacteristic(peripheral, characteristic, value, false);
            return;
        }
    });
}
