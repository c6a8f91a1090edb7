#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Windows-style file and clock helpers that the older engine code is written against.

using HANDLE = FILE*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);

constexpr unsigned GENERIC_WRITE = 1u << 30;
constexpr unsigned GENERIC_READ = 1u << 31;
constexpr unsigned CREATE_ALWAYS = 2;
constexpr unsigned OPEN_EXISTING = 3;

// Returns a C stream, or INVALID_HANDLE_VALUE. Owners close it with fclose.
// Only a regular file is opened, and never through a symbolic link.
HANDLE CreateFileW(const wchar_t* path, unsigned access, unsigned shareMode, void* security,
                   unsigned disposition, unsigned flags, HANDLE templateFile);
std::string NarrowPath(std::wstring path);
bool DeleteFileW(const wchar_t* path);

// Milliseconds since the first call of either, from the monotonic clock.
uint32_t GetTickCount();
uint64_t GetTickCount64();

// True for both "no file" values a handle can hold.
inline bool IsNoFile(HANDLE h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
