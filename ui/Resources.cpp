/*
 * A static local's initialiser runs the resource registration exactly once.
 */
#include "Resources.h"

#include <QtGlobal>

static void InitResources() {
    Q_INIT_RESOURCE(resources);
}

void EnsureResources() {
    static const bool registered = (InitResources(), true);
    Q_UNUSED(registered);
}
