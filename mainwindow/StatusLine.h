#pragma once

class QStatusBar;

// The status bar's word on the sensor and the review. The display tick asks
// every time; the message is written again only when either changed, so a
// message another step showed meanwhile stays until then. GUI thread only.
class StatusLine
{
public:
    void update(QStatusBar* bar, bool connected, bool reviewing);

private:
    // The state the message was last written for.
    bool m_valid = false;
    bool m_connected = false;
    bool m_reviewing = false;
};
