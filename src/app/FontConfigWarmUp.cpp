/*
 * Starts fontconfig's initialisation on its own thread as the object is constructed.
 */
#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp() {
    thread_.start([] { FcInit(); });
}
