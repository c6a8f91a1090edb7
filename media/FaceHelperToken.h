#pragma once

#include <QByteArray>

// The secret the host gives each helper it launches (in the environment, not
// on the command line, which other users can read). The face client proves
// it knows the secret in its handshake and the helper proves the same in its
// first message, so neither takes another program on the port for its peer.
// Proofs are the lower-case hex HMAC-SHA256 of "<role>:<nonce>".
namespace FaceHelperToken {

inline constexpr char kEnvironment[] = "OV_FACE_HELPER_TOKEN";
inline constexpr char kClientHeader[] = "X-Orvane-Face-Client";
inline constexpr char kHelperProofKey[] = "helper_proof";

// 32 random bytes from the system generator, hex encoded.
QByteArray create();
// 16 random bytes, hex encoded: one per connection.
QByteArray nonce();
QByteArray proof(const QByteArray& token, const char* role, const QByteArray& nonce);
// "<nonce> <client proof>", the value of the client's handshake header.
QByteArray clientHeader(const QByteArray& token, const QByteArray& nonce);

}
