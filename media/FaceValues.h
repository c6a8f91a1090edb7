#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// How face numbers are read from JSON and put on the face scale (0..65535).
// The client, the face data file's reader and the main window share these,
// so a value means the same on every side.
namespace FaceValues {

constexpr double kFullScale = 65535.0;
// The schema this program writes into its face data file.
inline const QString kOwnSchema = QStringLiteral("orvane_face_v1");

// A JSON number, or a string holding a decimal number (C locale; a string
// that is not a number gives 0); anything else gives fallback.
double number(const QJsonValue& value, double fallback = 0);
// true/false, a number other than 0, or the strings "1"/"true" (trimmed, any case).
bool boolean(const QJsonValue& value);
// A whole JSON number within 32 bits; anything else gives fallback.
int integer(const QJsonValue& value, int fallback);
// A JSON string, or a number as its integer reading in decimal.
QString string(const QJsonValue& value, const QString& fallback);
// A member as an object; anything else reads as an empty object.
QJsonObject object(const QJsonObject& parent, const QString& key);

// Fractions (0..1), percentages (up to 100) or already scaled values; the
// sign is dropped.
double ratio(double x);
// Head angles: a value already on the scale stays, except near its middle,
// where it is read as degrees like any negative or too large value;
// halfRange is 90 for yaw, 180 for pitch and roll.
double angle(double x, double halfRange);
// Like ratio, with 1..2.5 read as a fraction of 2.5.
double jitter(double x);
// A value this program stored itself: already on the scale, so only clamped.
double stored(double x);

// A blink flag means something only where the eyes were measured: a blink
// seen, or a known openness.
bool blinkKnown(double eyeOpenness, bool blink);

// Eye closure on the face scale: full while blinking, else the rest of the
// openness. NaN when the openness is unknown and no blink was seen.
double eyeClosure(double eyeOpenness, bool blink);

}
