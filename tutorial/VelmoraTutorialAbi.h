/* The tutorial control library's boundary, in plain C: what a host includes to use the control.
 *
 * The library (dll/libVelmoraTutorial.so of the program folder) is a component library (see
 * platform/sys/ComponentAbi.h). DllRegisterServer registers the class VELMORA_TUTORIAL_CLASS for the current
 * user; DllGetClassObject(VELMORA_TUTORIAL_CLASS, VELMORA_TUTORIAL_ABI_VERSION, &object) hands out the
 * VelmoraTutorialClass table below, and DllCanUnloadNow answers VELMORA_S_FALSE while any control made
 * from it lives.
 *
 * The control is a 400 x 400 pixel page viewer with four pages: 0 the menu, 1 Movement, 2 Attacking,
 * 3 Reading Signs. Its buttons are part of it: the three menu options show pages 1 to 3 and "Menu" page 0
 * from any page; "Close" only raises CloseMe. Every function runs on the window thread, with a QApplication. */
#ifndef VELMORA_TUTORIAL_VELMORATUTORIALABI_H
#define VELMORA_TUTORIAL_VELMORATUTORIALABI_H

#include "platform/sys/ComponentAbi.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_TUTORIAL_CLASS "VelmoraTutorial.ctrlVelmoraTutorial"
#define VELMORA_TUTORIAL_LIBRARY "libVelmoraTutorial.so"
#define VELMORA_TUTORIAL_ABI_VERSION 1u
#define VELMORA_TUTORIAL_LAST_INDEX 3

/* One control. Opaque: only the functions of the table below touch it. */
typedef struct VelmoraTutorialControl VelmoraTutorialControl;

/* The event CloseMe: the close button was clicked. The host decides what closing means; it may destroy the
 * control from inside this call. */
typedef void (*VelmoraTutorialCloseMe)(void* context);

/* Version 1 of the class table. */
typedef struct VelmoraTutorialClass {
    VelmoraClassObjectHeader header; /* VELMORA_TUTORIAL_ABI_VERSION, sizeof(VelmoraTutorialClass) */

    /* Makes a control as a child of the QWidget `parentWidget`, at (0, 0), 400 x 400 pixels (6000 x 6000
     * twips), showing page 0. `closeMe` (may be NULL) is called with `context` for every click on Close.
     * NULL when parentWidget is NULL or there is no QApplication. */
    VelmoraTutorialControl* (*create)(void* parentWidget, VelmoraTutorialCloseMe closeMe, void* context);
    /* Deletes the control's widget (unless its parent already did) and the handle. NULL does nothing. */
    void (*destroy)(VelmoraTutorialControl* control);

    /* The previous page when the page index is above 0, else nothing. */
    void (*GoBack)(VelmoraTutorialControl* control);
    /* The next page when the page index is below VELMORA_TUTORIAL_LAST_INDEX, else nothing. */
    void (*GoNext)(VelmoraTutorialControl* control);
    /* Page Index when it is 0..VELMORA_TUTORIAL_LAST_INDEX, else nothing (negative indexes too). */
    void (*GoToIndex)(VelmoraTutorialControl* control, int16_t Index);
    /* The page shown; -1 for NULL or once the parent deleted the widget. */
    int16_t (*pageIndex)(const VelmoraTutorialControl* control);
} VelmoraTutorialClass;

#ifdef __cplusplus
}
#endif

#endif
