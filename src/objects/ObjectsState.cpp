/*
 * The single process-wide objects instance that the header declares extern.
 */
#include "objects/ObjectsState.h"

ObjectsState objects;
