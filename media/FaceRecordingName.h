#pragma once

#include <QString>

// The name a session's face video, frame log and meta file start with:
// "<prefix> face.mp4", "<prefix> face.jsonl", "<prefix> face_meta.json" in
// the export folder. The session start sends it to the helper and the review
// looks the video up under it, so both go through this one function.
//
// The export base name (customer name and start time) becomes one safe file
// name component: separators, control characters and characters that no file
// system takes are replaced by "_", leading dots and blanks go, ".." cannot
// remain, and the length is capped; an empty result gives "session_<id>".
QString FaceRecordingPrefix(const QString& exportBaseName, int sessionId);

// The cap on the prefix in UTF-8 bytes, leaving room for " face_meta.json"
// and a temporary suffix within the usual 255-byte name limit.
constexpr int kFaceRecordingPrefixMaxBytes = 180;
