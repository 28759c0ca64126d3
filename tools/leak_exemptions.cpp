// Linked into sanitized programs only: what the leak checker would wrongly hold against the game.

/// Fontconfig refers to its patterns by offsets, which the checker cannot follow, and SDL leaves D-Bus
/// running for whoever else in the process may use it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

/// Keeps the graphics driver loaded to the end. Unloaded, it leaves behind what its globals pointed to.
extern "C" int dlclose(void* /*library*/) { return 0; }
