/*
 * The one configuration object, holding its defaults until start-up fills it.
 */
#include "startup/Config.h"

Config config;
