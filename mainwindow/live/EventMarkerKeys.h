#pragma once

#include <atomic>

// Event marking by key: a letter or digit held down marks every sample merged
// while it is held, and its press one tick more; one pressed and released
// between two display ticks still marks one tick. The key events and the tick
// both come on the GUI thread; the tick's key then travels with the merged
// samples and to the saver.
class EventMarkerKeys
{
public:
    static bool isMarkerKey(int key);

    // A key went down while marking is on (`marking`); true when the key was
    // taken as a marker, so nothing else sees it.
    bool press(int key, bool autoRepeat, bool marking);
    // True when the released key was the one held.
    bool release(int key);
    // Once per display tick: the key this tick's samples carry, 0 for none.
    // While marking is off every pending key is forgotten.
    char tick(bool marking);
    char tickKey() const { return m_tickKey.load(); }

private:
    std::atomic<char> m_tickKey{0};
    // Pressed since the last tick, kept past its release.
    std::atomic<char> m_latchedKey{0};
    std::atomic<char> m_heldKey{0};
};
