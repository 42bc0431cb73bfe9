// Keeps the leak checker from blaming the game for what system libraries hold until the process ends.

extern "C" {

/// Fontconfig links its data by offsets, which the checker does not recognise as pointers.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// SDL unloads the graphics driver before the check, and with it the variables that point to the driver's memory.
int dlclose(void* /*library*/) {
    return 0;
}
}
