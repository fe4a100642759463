/*
 * Exports a version number in builds that define `SATELLITE_VERSION`.
 */
#ifdef SATELLITE_VERSION
extern "C" __declspec(dllexport) unsigned long GetResDllVersion() {
    return SATELLITE_VERSION;
}
#endif
