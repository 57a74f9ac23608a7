/*
 * Defines the one process-wide resources state, starting from its member defaults.
 */
#include "resources/ResourcesState.h"

ResourcesState resources;
