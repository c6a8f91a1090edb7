#pragma once

// True when the built-in pictures are linked into this program.
bool OrvaneResourcesPresent();
