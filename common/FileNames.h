#pragma once

#include <QString>

class QDateTime;

// File names built from outside text (a patient's name, an imported
// customer's name): the exports take their name part from here, so they
// all agree on what may reach a file name.
namespace FileNames {

// Linux refuses longer file names (NAME_MAX).
constexpr int kMaxNameBytes = 255;
// What a save file adds to the name of its temporary copy (".XXXXXX").
constexpr int kSaveFileRoom = 7;
// A name part leaves room for the time and ending an export puts after it.
constexpr int kMaxPartBytes = 128;

// text as one file-name component: no path separator, NUL, control, format
// (direction overrides, zero-width marks), line or paragraph separator
// character and no lone surrogate (each becomes "_"), no leading dot (so
// never ".", ".." or a hidden file), at most maxBytes bytes of UTF-8, cut at a
// character boundary. Never empty: an empty text gives "_".
QString safePart(const QString& text, int maxBytes = kMaxPartBytes);

// The name an export gives a person's files before its ending: the person's
// name as safePart makes it, then the time as "-dd_MM_yyyy-HH_mm_ss".
QString datedName(const QString& name, const QDateTime& localTime);

// name (a whole file name, no folder) can be created, and a save file can
// make its temporary copy beside it: not empty, no "/" or NUL, at most
// kMaxNameBytes - kSaveFileRoom bytes of UTF-8.
bool fits(const QString& name);

}
