// Linked into programs built for the thread sanitizer only: what it would wrongly hold against the game.

/// The artwork loader's thread and the main thread each rasterise with a handle and a surface of their own.
/// The libraries underneath share caches and allocators, which they guard with atomics and futexes that the
/// sanitizer, which sees only its own instrumentation and the pthread calls, cannot follow.
extern "C" const char* __tsan_default_suppressions() {
  return "race:librsvg-2.so\nrace:libcairo.so\nrace:libpangoft2-1.0.so\nrace:libfontconfig.so\n"
         "race:libglib-2.0.so\nrace:libharfbuzz.so\n";
}
