#pragma once

#include <QString>

// Camera and microphone access. Linux asks no one: access is granted. The
// environment variable ORVANE_MEDIA_PERMISSION stands in for the answers a
// system with permission prompts gives, so the refusal paths can be tried:
//   "denied"     access denied in the system settings
//   "restricted" access restricted by policy
//   "refused"    the user is asked and refuses
//   "timeout"    the user is asked and never answers
// The requests run on the GUI thread and keep its events turning while they
// wait; an answer that comes after the time-out changes nothing. A null
// error is allowed; the text is set on failure only.
bool RequestMacCameraAccessBlocking(QString* error, int timeoutMs);
bool RequestMacMicrophoneAccessBlocking(QString* error, int timeoutMs);

// Opens the camera page of the system's privacy settings; there is none on
// Linux, so this answers false.
bool OpenMacCameraPrivacySettings();
