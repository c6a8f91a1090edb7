#include "clinic/store/Store.h"

// Each check opens its own short-lived store on the workspace database, so
// it needs nothing from the caller and never answers from a cache.
namespace Clinic {

bool canSession(int id, bool legacy)
{
    if (!enabled)
        return true;
    Store store(database);
    return store.accessibleSession(id, legacy);
}

bool canPatient(int patientId)
{
    if (!enabled)
        return true;
    Store store(database);
    return store.allowed(patientId);
}

bool canManage()
{
    if (!enabled)
        return true;
    Store store(database);
    return store.authenticated() && identity.admin();
}

bool canRecordSession(int legacySessionId)
{
    if (!enabled)
        return true;
    Store store(database);
    return store.accessibleRecording(legacySessionId);
}

bool loggedIn()
{
    if (!enabled)
        return true;
    Store store(database);
    return store.authenticated();
}

}
