// A module loaded at run time with a small thread-local block, the kind of dynamic TLS that
// Qt's plugins have.
thread_local char moduleData[16];

extern "C" char* TouchModuleData() {
    moduleData[0] = 1;
    return moduleData;
}
