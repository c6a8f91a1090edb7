/*
 * Turns key presses into one marker character per display tick. A press sets both a held and a
 * latched key, a release drops only the held one, and tick() prefers the held key over the latched
 * one.
 */
#include "mainwindow/live/EventMarkerKeys.h"

#include <Qt>

bool EventMarkerKeys::isMarkerKey(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

bool EventMarkerKeys::press(int key, bool autoRepeat, bool marking)
{
    if (!marking || !isMarkerKey(key))
        return false;
    // Qt's codes for 0-9 and A-Z equal their ASCII values, so the narrowing loses nothing.
    const char code = static_cast<char>(key);
    if (!autoRepeat)
        m_latchedKey.store(code);
    m_heldKey.store(code);
    return true;
}

bool EventMarkerKeys::release(int key)
{
    // If A is held and B is pressed, B replaces it, and releasing A then changes nothing.
    if (!isMarkerKey(key) || static_cast<char>(key) != m_heldKey.load())
        return false;
    m_heldKey.store(0);
    return true;
}

char EventMarkerKeys::tick(bool marking)
{
    m_tickKey.store(0);
    if (marking) {
        const char held = m_heldKey.load();
        if (held > 0) {
            m_tickKey.store(held);
        } else {
            const char latched = m_latchedKey.exchange(0);
            if (latched > 0)
                m_tickKey.store(latched);
        }
    } else {
        m_latchedKey.store(0);
        m_heldKey.store(0);
    }
    return m_tickKey.load();
}
