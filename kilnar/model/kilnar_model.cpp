// The kilnar calculation model (plain C++, no Qt, no I/O).
