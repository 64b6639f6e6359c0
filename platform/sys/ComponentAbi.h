/* The entry points of a self-registering component library, in plain C so that a library and its host
 * share no C++ type. Every component library exports, with C linkage:
 *
 *   VelmoraResult DllRegisterServer(void);     registers the library's classes for the current user
 *   VelmoraResult DllUnregisterServer(void);   removes those registrations
 *   VelmoraResult DllGetClassObject(const char* className, uint32_t abiVersion,
 *                                   const VelmoraClassObjectHeader** classObject);
 *                                              hands out the class's table of functions for that version
 *   VelmoraResult DllCanUnloadNow(void);       VELMORA_S_OK when nothing of the library is in use
 *
 * A class object is a table of C functions that begins with VelmoraClassObjectHeader; its layout for each
 * version is defined by the class's own header. The registration routines may run on any thread and touch
 * no window; the other routines belong to the window thread. */
#ifndef VELMORA_PLATFORM_SYS_COMPONENTABI_H
#define VELMORA_PLATFORM_SYS_COMPONENTABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes, with the values the component system of the original platform gave them. */
typedef int32_t VelmoraResult;
#define VELMORA_S_OK ((VelmoraResult)0)
#define VELMORA_S_FALSE ((VelmoraResult)1)
#define VELMORA_E_NOINTERFACE ((VelmoraResult)0x80004002u)
#define VELMORA_E_POINTER ((VelmoraResult)0x80004003u)
#define VELMORA_E_FAIL ((VelmoraResult)0x80004005u)
#define VELMORA_CLASS_E_CLASSNOTAVAILABLE ((VelmoraResult)0x80040111u)
#define VELMORA_SELFREG_E_CLASS ((VelmoraResult)0x80040201u)

typedef struct VelmoraClassObjectHeader {
    uint32_t abiVersion; /* the version of the table's layout */
    uint32_t size;       /* the size of the whole table in bytes */
} VelmoraClassObjectHeader;

typedef VelmoraResult (*VelmoraDllRegisterServerFunction)(void);
typedef VelmoraResult (*VelmoraDllUnregisterServerFunction)(void);
typedef VelmoraResult (*VelmoraDllGetClassObjectFunction)(const char* className, uint32_t abiVersion,
                                                          const VelmoraClassObjectHeader** classObject);
typedef VelmoraResult (*VelmoraDllCanUnloadNowFunction)(void);

#ifdef __cplusplus
}
#endif

#endif
