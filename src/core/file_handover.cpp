/*
 * Holds the shared global record of the last accepted dialog path.
 */
#include "core/file_handover.h"

QString FileName;
