// Compiles nothing: the target holding it only builds the shared precompiled headers.
