#pragma once

#include <cstddef>
#include <cstdint>

// The CommonCrypto and Security calls that the clinic accounts are written
// against. Here they run on Qt's PBKDF2 and the operating system's random
// source; the signatures and result codes are those of the original calls.

using CCPBKDFAlgorithm = uint32_t;
using CCPseudoRandomAlgorithm = uint32_t;

constexpr CCPBKDFAlgorithm kCCPBKDF2 = 2;
constexpr CCPseudoRandomAlgorithm kCCPRFHmacAlgSHA1 = 1;
constexpr CCPseudoRandomAlgorithm kCCPRFHmacAlgSHA256 = 3;
constexpr CCPseudoRandomAlgorithm kCCPRFHmacAlgSHA512 = 5;

constexpr int kCCSuccess = 0;
constexpr int kCCParamError = -4300;

// PBKDF2 over password with salt into derivedKeyLen bytes of derivedKey.
// Returns kCCSuccess, or kCCParamError for an unknown algorithm, no rounds,
// no output buffer or a derivation that gave no key; derivedKey is then zeroed.
int CCKeyDerivationPBKDF(CCPBKDFAlgorithm algorithm, const char* password, size_t passwordLen,
                         const uint8_t* salt, size_t saltLen, CCPseudoRandomAlgorithm prf,
                         unsigned rounds, uint8_t* derivedKey, size_t derivedKeyLen);

struct SecRandomStub;
using SecRandomRef = const SecRandomStub*;
inline constexpr SecRandomRef kSecRandomDefault = nullptr;

constexpr int errSecSuccess = 0;
constexpr int errSecParam = -50;

// count bytes from the system's secure random source into bytes; only the
// default generator exists. Returns errSecSuccess or errSecParam.
int SecRandomCopyBytes(SecRandomRef rnd, size_t count, void* bytes);
