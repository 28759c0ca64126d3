// Linked into sanitized programs only: what the leak checker would wrongly hold against the game.

/// Fontconfig refers to its patterns by offsets, which the checker cannot follow, and SDL leaves D-Bus
/// running for whoever else in the process may use it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

/// The sanitizer's own record of the dynamic thread-local blocks of the graphics driver's libraries goes
/// wrong with this C library: now and then it gives a block beginning near address 0 and running for
/// gigabytes, and the leak check at exit dies reading it. Left untracked, those blocks are not scanned;
/// static thread-local storage, the stacks and the heap still are.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// Keeps the graphics driver loaded to the end. Unloaded, it leaves behind what its globals pointed to.
extern "C" int dlclose(void* /*library*/) { return 0; }
