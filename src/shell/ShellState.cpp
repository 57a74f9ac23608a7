/*
 * The one process-wide shell state, holding its defaults until start-up sets it.
 */
#include "shell/ShellState.h"

ShellState shell;
